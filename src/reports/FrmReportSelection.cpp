#include "reports/FrmReportSelection.h"

#include "state/SharedState.h"
#include "toolkit/ComboBox.h"
#include "toolkit/DigitFilter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace reports {

namespace {

constexpr SelectionDialogDef defs[] = {
    {"frmBookReport", "Book Report Selection", &app::BookTypeId, "Copyright Year:",
     "{Book.CopyrightDate}", "{Book.CategoryID} = ",
     {"cmbPublisher", "Publisher:", "Publisher", "Publisher", "PublisherName", "PublisherID", true,
      "{Book.PublisherID} = "},
     {"cmbAuthor", "Author:", "Author", "Author", "Author", "AuthorID", false,
      "{Book.AuthorID} = "},
     true, "{Book.MediaID} = "},
    {"frmMusicReport", "Music Report Selection", &app::MusicTypeId, "Release Year:",
     "{Music.ReleaseDate}", "{Music.CategoryID} = ",
     {"cmbRecordCompany", "Record Company:", "ReleaseCompany", "ReleaseCompany", "CompanyName",
      "CompanyID", true, "{Music.ReleaseID} = "},
     {"cmbGroup", "Artist:", "Group", "Group", "GroupName", "GroupID", false,
      "{Music.GroupID} = "},
     true, "{Music.MediaID} = "},
    {"frmMovieReport", "Move Report Selection", &app::MovieTypeId, "Copyright Year:",
     "{Movie.CopyrightDate}", "{Movie.CategoryID} = ",
     {"cmbReleaseCompany", "Release Company:", "ReleaseCompany", "ReleaseCompany", "CompanyName",
      "CompanyID", true, "{Movie.ReleaseID} = "},
     {"cmbDirector", "Director:", "Director", "Director", "Director", "DirectorID", false,
      "{Movie.DirectorID} = "},
     false, nullptr},
};

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName("lblArray");
    label->setBuddy(buddy);
    return label;
}

void append(QString& formula, const QString& criterion)
{
    if (!formula.isEmpty())
        formula += " And ";
    formula += criterion;
}

// A year box counts only when it holds digits alone; pasted text can hold anything else.
bool usableYear(const QString& text) { return !text.isEmpty() && toolkit::isDigitsOnly(text); }

} // namespace

std::span<const SelectionDialogDef> selectionDialogDefs() { return defs; }

const SelectionDialogDef* findSelectionDialogDef(const QString& windowName)
{
    for (const auto& d : defs)
        if (windowName == QLatin1String(d.windowName))
            return &d;
    return nullptr;
}

FrmReportSelection::FrmReportSelection(const SelectionDialogDef& def, QWidget* parent)
    : SelectionDialog(parent), m_def(def)
{
    setObjectName(def.windowName);

    m_txtFrom = new QLineEdit(this);
    m_txtFrom->setObjectName("txtFrom");
    m_txtFrom->setMaxLength(4);
    m_txtTo = new QLineEdit(this);
    m_txtTo->setObjectName("txtTo");
    for (QLineEdit* box : {m_txtFrom, m_txtTo}) {
        toolkit::DigitFilter::install(box, toolkit::DigitFilter::Beep);
        toolkit::useButtonFaceBackground(box);
    }
    m_cmbCategory = new toolkit::ComboBox(def.sorted, this);
    m_cmbCategory->setObjectName("cmbCategory");
    m_cmbSecond = new toolkit::ComboBox(def.sorted, this);
    m_cmbSecond->setObjectName(def.second.objectName);
    m_cmbThird = new toolkit::ComboBox(def.sorted, this);
    m_cmbThird->setObjectName(def.third.objectName);
    m_cmdOK = new QPushButton("OK", this);
    m_cmdOK->setObjectName("cmdOK");
    setOkButton(m_cmdOK);

    auto* grid = new QGridLayout;
    grid->addWidget(labelFor(def.yearLabel, m_txtFrom, this), 0, 0);
    auto* years = new QHBoxLayout;
    years->addWidget(m_txtFrom, 1);
    years->addWidget(labelFor("To:", m_txtTo, this));
    years->addWidget(m_txtTo, 1);
    grid->addLayout(years, 0, 1);
    grid->addWidget(labelFor("Category:", m_cmbCategory, this), 1, 0);
    grid->addWidget(m_cmbCategory, 1, 1);
    grid->addWidget(labelFor(def.second.label, m_cmbSecond, this), 2, 0);
    grid->addWidget(m_cmbSecond, 2, 1);
    grid->addWidget(labelFor(def.third.label, m_cmbThird, this), 3, 0);
    grid->addWidget(m_cmbThird, 3, 1);
    grid->setColumnStretch(1, 1);
    m_cmbCategory->setMinimumContentsLength(25);

    layOut(grid);

    setTabOrder(m_txtFrom, m_txtTo);
    setTabOrder(m_txtTo, m_cmbCategory);
    setTabOrder(m_cmbCategory, m_cmbSecond);
    setTabOrder(m_cmbSecond, m_cmbThird);
    setTabOrder(m_cmbThird, m_cmdOK);
    connect(m_cmdOK, &QPushButton::clicked, this, &FrmReportSelection::onOk);

    fill();
    placeWindow(def.caption);
    m_txtFrom->setFocus();
}

void FrmReportSelection::fill()
{
    const int kind = *m_def.kindTypeId;
    m_cmbCategory->setEntries(walkKind("Category", "Category", "Category", "CategoryID", kind));
    const std::pair<toolkit::ComboBox*, const SelectionCombo*> lookups[] = {
        {m_cmbSecond, &m_def.second}, {m_cmbThird, &m_def.third}};
    for (const auto& [combo, src] : lookups) {
        combo->setEntries(src->ofKind
                              ? walkKind(src->table, src->index, src->nameField, src->idField,
                                         kind)
                              : walkAll(src->table, src->index, src->nameField, src->idField));
    }
}

QString FrmReportSelection::buildFormula() const
{
    QString formula;
    if (m_def.mediaPiece)
        formula = m_def.mediaPiece + QString::number(app::CurrentMediaId);
    const std::pair<toolkit::ComboBox*, const char*> combos[] = {
        {m_cmbCategory, m_def.categoryPiece},
        {m_cmbThird, m_def.third.piece},
        {m_cmbSecond, m_def.second.piece},
    };
    for (const auto& [combo, piece] : combos)
        if (combo->listIndex() >= 0)
            append(formula, piece + QString::number(combo->entryData(combo->listIndex())));
    if (usableYear(m_txtFrom->text()))
        append(formula, QString(m_def.yearField) + " >= " + m_txtFrom->text());
    if (usableYear(m_txtTo->text()))
        append(formula, QString(m_def.yearField) + " <= " + m_txtTo->text());
    return formula;
}

void FrmReportSelection::onOk() { finish(buildFormula()); }

} // namespace reports
