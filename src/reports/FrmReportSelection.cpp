/*
 * Builds the report selection dialogs, one for each definition in a table, and turns the user's
 * choices into a filter formula. The constructor makes the controls, lays them out, fills the
 * combo boxes and places the window. OK then runs buildFormula() and passes the text to finish().
 * Combo box entries carry the id of their database row, and the conditions compare with that id
 * instead of the name shown. A box left empty adds no condition.
 */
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

using catalog::ItemKind;

// The captions and labels are translated where the dialog shows them.
constexpr SelectionDialogDef defs[] = {
    {.kind = ItemKind::Book,
     .caption = QT_TRANSLATE_NOOP("reports::FrmReportSelection", "Book Report Selection"),
     .yearLabel = QT_TRANSLATE_NOOP("reports::FrmReportSelection", "Copyright Year:"),
     .yearField = "CopyrightDate",
     .second = {.objectName = "cmbPublisher",
                .label = QT_TRANSLATE_NOOP("reports::FrmReportSelection", "Publisher:"),
                .table = "Publisher", .index = "Publisher", .nameField = "PublisherName",
                .idField = "PublisherID", .ofKind = true},
     .third = {.objectName = "cmbAuthor",
               .label = QT_TRANSLATE_NOOP("reports::FrmReportSelection", "Author:"),
               .table = "Author", .index = "Author", .nameField = "Author",
               .idField = "AuthorID", .ofKind = false},
     .sorted = true,
     .mediaCondition = true},
    {.kind = ItemKind::Music,
     .caption = QT_TRANSLATE_NOOP("reports::FrmReportSelection", "Music Report Selection"),
     .yearLabel = QT_TRANSLATE_NOOP("reports::FrmReportSelection", "Release Year:"),
     .yearField = "ReleaseDate",
     .second = {.objectName = "cmbRecordCompany",
                .label = QT_TRANSLATE_NOOP("reports::FrmReportSelection", "Record Company:"),
                .table = "ReleaseCompany", .index = "ReleaseCompany",
                .nameField = "CompanyName", .idField = "CompanyID", .ofKind = true},
     .third = {.objectName = "cmbGroup",
               .label = QT_TRANSLATE_NOOP("reports::FrmReportSelection", "Artist:"),
               .table = "Group", .index = "Group", .nameField = "GroupName",
               .idField = "GroupID", .ofKind = false},
     .sorted = true,
     .mediaCondition = true},
    {.kind = ItemKind::Movie,
     //: the selection dialog of the movie reports
     .caption = QT_TRANSLATE_NOOP("reports::FrmReportSelection", "Move Report Selection"),
     .yearLabel = QT_TRANSLATE_NOOP("reports::FrmReportSelection", "Copyright Year:"),
     .yearField = "CopyrightDate",
     .second = {.objectName = "cmbReleaseCompany",
                .label = QT_TRANSLATE_NOOP("reports::FrmReportSelection", "Release Company:"),
                .table = "ReleaseCompany", .index = "ReleaseCompany",
                .nameField = "CompanyName", .idField = "CompanyID", .ofKind = true},
     .third = {.objectName = "cmbDirector",
               .label = QT_TRANSLATE_NOOP("reports::FrmReportSelection", "Director:"),
               .table = "Director", .index = "Director", .nameField = "Director",
               .idField = "DirectorID", .ofKind = false},
     .sorted = false,
     .mediaCondition = false},
};

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName("lblArray");
    // Being the label's buddy also gives the box its name for a screen reader.
    label->setBuddy(buddy);
    return label;
}

void append(QString& formula, const QString& criterion)
{
    // The first criterion goes in alone, so the formula never starts with " And ".
    if (!formula.isEmpty())
        formula += " And ";
    formula += criterion;
}

// A year box counts only when it holds digits alone; pasted text can hold anything else.
bool usableYear(const QString& text) { return !text.isEmpty() && toolkit::isDigitsOnly(text); }

} // namespace

std::span<const SelectionDialogDef> selectionDialogDefs() { return defs; }

// Returns a pointer into the static table, or null when no dialog has that window name.
const SelectionDialogDef* findSelectionDialogDef(const QString& windowName)
{
    for (const auto& d : defs)
        if (windowName == QLatin1String(d.windowName()))
            return &d;
    return nullptr;
}

// The name is kept in the kind's own definition, so the table above identifies a dialog by its
// kind alone.
const char* SelectionDialogDef::windowName() const
{
    return catalog::kindDef(kind).selectionDialog;
}

QString SelectionDialogDef::formulaField(const char* field) const
{
    return QString("{%1.%2}").arg(catalog::kindDef(kind).itemTable, field);
}

FrmReportSelection::FrmReportSelection(const SelectionDialogDef& def, QWidget* parent)
    : SelectionDialog(parent), m_def(def)
{
    setObjectName(def.windowName());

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
    m_cmdOK = new QPushButton(tr("OK"), this);
    m_cmdOK->setObjectName("cmdOK");
    setOkButton(m_cmdOK);

    auto* grid = new QGridLayout;
    grid->addWidget(labelFor(tr(def.yearLabel), m_txtFrom, this), 0, 0);
    auto* years = new QHBoxLayout;
    years->addWidget(m_txtFrom, 1);
    years->addWidget(labelFor(tr("To:"), m_txtTo, this));
    years->addWidget(m_txtTo, 1);
    grid->addLayout(years, 0, 1);
    grid->addWidget(labelFor(tr("Category:"), m_cmbCategory, this), 1, 0);
    grid->addWidget(m_cmbCategory, 1, 1);
    grid->addWidget(labelFor(tr(def.second.label), m_cmbSecond, this), 2, 0);
    grid->addWidget(m_cmbSecond, 2, 1);
    grid->addWidget(labelFor(tr(def.third.label), m_cmbThird, this), 3, 0);
    grid->addWidget(m_cmbThird, 3, 1);
    grid->setColumnStretch(1, 1);
    // The width of 25 characters asked for here widens the whole grid column, so the other boxes
    // in it gain the room too.
    m_cmbCategory->setMinimumContentsLength(25);

    layOut(grid);

    // setTabOrder() links two widgets at a time, so each call has to start with the widget that
    // ended the call before; otherwise the chain breaks.
    setTabOrder(m_txtFrom, m_txtTo);
    setTabOrder(m_txtTo, m_cmbCategory);
    setTabOrder(m_cmbCategory, m_cmbSecond);
    setTabOrder(m_cmbSecond, m_cmbThird);
    setTabOrder(m_cmbThird, m_cmdOK);
    connect(m_cmdOK, &QPushButton::clicked, this, &FrmReportSelection::onOk);

    // Needs the combo boxes made above, and runs before the window is placed so that they already
    // hold their entries by then.
    fill();
    placeWindow(tr(def.caption));
    m_txtFrom->setFocus();
}

void FrmReportSelection::fill()
{
    const int kind = app::typeIdOf(m_def.kind);
    // The Category table holds the categories of several kinds, so the walk is given this dialog's
    // kind.
    m_cmbCategory->setEntries(walkKind("Category", "Category", "Category", "CategoryID", kind));
    const std::pair<toolkit::ComboBox*, const SelectionCombo*> lookups[] = {
        {m_cmbSecond, &m_def.second}, {m_cmbThird, &m_def.third}};
    for (const auto& [combo, src] : lookups) {
        // A table split by kind is walked for this kind alone. Author, Group and Director are not
        // split, so their definitions have ofKind false and the walk takes no kind.
        combo->setEntries(src->ofKind
                              ? walkKind(src->table, src->index, src->nameField, src->idField,
                                         kind)
                              : walkAll(src->table, src->index, src->nameField, src->idField));
    }
}

QString FrmReportSelection::buildFormula() const
{
    const catalog::KindDef& kind = catalog::kindDef(m_def.kind);
    // "{<item table>.CategoryID} = 4": the item field that refers to the combo box's table
    auto condition = [&](const char* table) {
        // The item's field can have another name than the id in the combo box's table, as
        // ReleaseID has for the CompanyID of ReleaseCompany, so it is looked up in the kind's
        // definition and not taken from idField.
        return m_def.formulaField(kind.referenceTo(table)) + " = ";
    };
    QString formula;
    // The book and music dialogs limit the report to the current media type. The movie definition
    // has mediaCondition false, so its formula starts empty and may stay so.
    if (m_def.mediaCondition)
        formula = m_def.formulaField("MediaID") + " = " + QString::number(app::CurrentMediaId);
    // The third box comes before the second here, unlike on the screen. All conditions are joined
    // by And, so this changes the text of the formula but not what it selects.
    const std::pair<toolkit::ComboBox*, const char*> combos[] = {
        {m_cmbCategory, "Category"},
        {m_cmbThird, m_def.third.table},
        {m_cmbSecond, m_def.second.table},
    };
    // A negative index means that nothing is chosen, and entryData() is then not asked.
    for (const auto& [combo, table] : combos)
        if (const int i = combo->listIndex(); i >= 0)
            append(formula, condition(table) + QString::number(combo->entryData(i)));
    const QString year = m_def.formulaField(m_def.yearField);
    // Each year box counts by itself: 1990 and 1999 keep both end years, and filling in one box
    // leaves the other end open.
    if (usableYear(m_txtFrom->text()))
        append(formula, year + " >= " + m_txtFrom->text());
    if (usableYear(m_txtTo->text()))
        append(formula, year + " <= " + m_txtTo->text());
    return formula;
}

void FrmReportSelection::onOk() { finish(buildFormula()); }

} // namespace reports
