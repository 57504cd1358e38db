/*
 * Builds a selection formula from an artist and a piece of a track name, either of which may be
 * left out. The constructor fills the artist list from the catalogue; OK runs buildFormula() and
 * hands the text to the base class's finish(), which puts it on the active report and closes the
 * dialog.
 */
#include "reports/FrmTracksReport.h"

#include "catalog/Kinds.h"
#include "toolkit/ComboBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace reports {

namespace {

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName("lblArray");
    label->setBuddy(buddy);
    return label;
}

// A text literal of the formula language: quotes inside are written twice.
QString quoted(const QString& text)
{
    QString inner = text;
    inner.replace('\'', "''");
    return '\'' + inner + '\'';
}

} // namespace

FrmTracksReport::FrmTracksReport(QWidget* parent) : SelectionDialog(parent)
{
    setObjectName("frmTracksReport");

    m_cmbGroup = new toolkit::ComboBox(false, this);
    m_cmbGroup->setObjectName("cmbGroup");
    m_cmbGroup->setMinimumContentsLength(25);
    m_txtLike = new QLineEdit(this);
    m_txtLike->setObjectName("txtLike");
    toolkit::useButtonFaceBackground(m_txtLike);
    m_cmdOK = new QPushButton(tr("OK"), this);
    m_cmdOK->setObjectName("cmdOK");
    // Must come before layOut(), which places the button stored by this call.
    setOkButton(m_cmdOK);

    auto* grid = new QGridLayout;
    grid->addWidget(labelFor(tr("Artist:"), m_cmbGroup, this), 0, 0);
    grid->addWidget(m_cmbGroup, 0, 1);
    grid->addWidget(labelFor(tr("SearchFor:"), m_txtLike, this), 1, 0);
    grid->addWidget(m_txtLike, 1, 1);
    grid->setColumnStretch(1, 1);
    layOut(grid);

    setTabOrder(m_cmbGroup, m_txtLike);
    setTabOrder(m_txtLike, m_cmdOK);
    connect(m_cmdOK, &QPushButton::clicked, this, &FrmTracksReport::onOk);

    m_cmbGroup->setEntries(walkAll("Group", "Group", "GroupName", "GroupID"));
    placeWindow(tr("Tracks Report Selection"));
    m_cmbGroup->setFocus();
}

QString FrmTracksReport::buildFormula() const
{
    const catalog::KindDef& music = catalog::kindDef(catalog::ItemKind::Music);
    QString formula;
    // A negative index means no artist is chosen, and the condition is left out.
    if (m_cmbGroup->listIndex() >= 0)
        formula = QString("{%1.%2} = ").arg(music.itemTable, music.referenceTo("Group"))
                  + QString::number(m_cmbGroup->entryData(m_cmbGroup->listIndex()));
    const QString like = m_txtLike->text();
    if (!like.isEmpty()) {
        if (!formula.isEmpty())
            formula += " And ";
        // Upper case on both sides makes the search ignore case. With artist 7 and the text o'neil
        // the formula ends in = 7 And 'O''NEIL' In UpperCase(...), the inner quote doubled by
        // quoted().
        formula += quoted(like.toUpper())
                   + QString(" In UpperCase({%1.TrackName})").arg(music.trackTable);
    }
    // Empty when neither field is filled in, so the formula then sets no condition.
    return formula;
}

void FrmTracksReport::onOk() { finish(buildFormula()); }

} // namespace reports
