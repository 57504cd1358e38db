#pragma once

#include "toolkit/ListBox.h"

#include <QDialog>
#include <QString>
#include <vector>

class QGridLayout;
class QPushButton;

namespace reports {

// What the report selection dialogs share: a modal window without control box or cancel button
// (Esc and the title bar cannot close it; OK is the only way out), the index walks that fill
// their combo boxes, and the last step of OK, which sets the selection formula on the report
// being prepared and closes. An engine refusal of the formula is kept for the report sequence
// to show, so that no report runs with a formula left over from an earlier one.
class SelectionDialog : public QDialog {
    Q_OBJECT
public:
    explicit SelectionDialog(QWidget* parent = nullptr);

    // The formula that OK built (empty before OK), and the engine's text when it refused it.
    QString formula() const { return m_formula; }
    bool formulaRefused() const { return !m_refusal.isEmpty(); }
    QString refusalText() const { return m_refusal; }

    void reject() override; // no cancel button: Esc does nothing

protected:
    void closeEvent(QCloseEvent* event) override;

    // Rows of one kind from a table whose index starts with TypeID: Seek ">=" and walk while
    // the kind stays the same.
    static std::vector<toolkit::ListEntry> walkKind(const QString& table, const QString& index,
                                                    const QString& nameField,
                                                    const QString& idField, int typeId);
    // All rows of a table in the order of the given index.
    static std::vector<toolkit::ListEntry> walkAll(const QString& table, const QString& index,
                                                   const QString& nameField,
                                                   const QString& idField);

    // Sets the formula on the active report and closes the dialog.
    void finish(const QString& formula);
    // Captions the window, centres it and fixes its size to its layout.
    void placeWindow(const QString& caption);
    // OK is never the default button, so Enter elsewhere presses nothing; on OK itself,
    // Enter presses it as Space does.
    void setOkButton(QPushButton* ok);
    // The fields' grid above, the OK button centred under it.
    void layOut(QGridLayout* grid);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* m_ok = nullptr;
    QString m_formula;
    QString m_refusal;
};

} // namespace reports
