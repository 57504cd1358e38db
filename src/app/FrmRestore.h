#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace app {

// Restore from Backup: the backups beside the catalogue, newest first, with the date, the
// kind and the items of each kind; a file that cannot be restored is listed with the reason
// and cannot be chosen. Restore asks, and the caller does the restoring.
class FrmRestore : public QDialog {
    Q_OBJECT
public:
    explicit FrmRestore(const QString& catalogPath, QWidget* parent = nullptr);

    // The backup chosen with Restore (after Yes to the question); empty otherwise.
    QString chosenPath() const { return m_chosen; }
    // "2026-12-25 14:03:12 (by hand)": how the chosen backup is named in messages.
    QString chosenLabel() const { return m_chosenLabel; }

    QTreeWidget* lstBackups() const { return m_lstBackups; }

private:
    void fill(const QString& catalogPath);
    void updateButtons();
    void cmdRestore_Click();

    QLabel* m_lblBackups;
    QTreeWidget* m_lstBackups;
    QPushButton* m_cmdRestore;
    QPushButton* m_cmdCancel;
    QString m_chosen;
    QString m_chosenLabel;
};

} // namespace app
