/*
 * Gives the partial-report dialogs their shared frame: catalogue lists, OK button handling, layout
 * and the hand-over of the formula. A derived dialog calls setOkButton(), layOut() and
 * placeWindow() while it is built, then finish() from its OK handler. finish() is the way out,
 * since Esc and closing the window are ignored.
 */
#include "reports/SelectionDialog.h"

#include "reports/engine/ReportControl.h"
#include "state/SharedState.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

SelectionDialog::SelectionDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(true);
}

// Empty on purpose: QDialog calls this for Esc, and the dialog must stay open.
void SelectionDialog::reject() {}

void SelectionDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

std::vector<toolkit::ListEntry> SelectionDialog::walkKind(const QString& table,
                                                          const QString& index,
                                                          const QString& nameField,
                                                          const QString& idField, int typeId)
{
    std::vector<toolkit::ListEntry> out;
    auto rs = app::CatalogDb->openRecordset(table);
    rs.setIndex(index);
    // Needs an index that starts with TypeID, so that the rows of one type lie together. With
    // types 1, 1, 2, 2, 3 and typeId 2 the seek lands on the third row, and the loop takes two
    // rows and stops at the 3.
    rs.seek(">=", typeId);
    if (!rs.noMatch()) {
        while (!rs.eof() && rs.field("TypeID").toInt() == typeId) {
            out.push_back({rs.field(nameField).toString(), rs.field(idField).toInt()});
            rs.moveNext();
        }
    }
    rs.close();
    return out;
}

std::vector<toolkit::ListEntry> SelectionDialog::walkAll(const QString& table,
                                                         const QString& index,
                                                         const QString& nameField,
                                                         const QString& idField)
{
    std::vector<toolkit::ListEntry> out;
    auto rs = app::CatalogDb->openRecordset(table);
    rs.setIndex(index);
    // Relies on the recordset standing at the index's first row; an empty table gives an empty
    // list.
    while (!rs.eof()) {
        out.push_back({rs.field(nameField).toString(), rs.field(idField).toInt()});
        rs.moveNext();
    }
    rs.close();
    return out;
}

void SelectionDialog::finish(const QString& formula)
{
    m_formula = formula;
    try {
        if (app::ActiveReport)
            app::ActiveReport->setSelectionFormula(formula);
    } catch (const engine::ReportError& e) {
        // Kept instead of shown, so the caller can report it through refusalText() once the dialog
        // has closed.
        m_refusal = e.text();
    }
    done(QDialog::Accepted);
}

void SelectionDialog::setOkButton(QPushButton* ok)
{
    m_ok = ok;
    ok->setAutoDefault(false); // an auto-default button would become the default when shown
    ok->installEventFilter(this);
}

bool SelectionDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ok && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_ok->click();
            // Consumes the key, so that one press does not trigger OK twice.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Places m_ok, so setOkButton() must have been called before.
void SelectionDialog::layOut(QGridLayout* grid)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);
}

void SelectionDialog::placeWindow(const QString& caption)
{
    setWindowTitle(caption);
    ensurePolished();
    adjustSize();
    // Taken after polishing, so the fixed size matches the style's real fonts.
    setFixedSize(sizeHint().expandedTo(minimumSizeHint()));
    app::CenterForm(this);
}

} // namespace reports
