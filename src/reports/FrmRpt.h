#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace toolkit { class ComboBox; }

namespace reports {

// The report destination dialog: printer, preview window or disk file, with the copies or the
// file's name and format, and whether the report covers all records. OK writes the destination
// values onto the active report control and tells the scope through ReportAllRecords; Cancel
// unsets ActiveReport. One instance for the whole program, loaded at its first use and only
// hidden after that, so every report command finds the choices of the one before.
class FrmRpt : public QDialog {
    Q_OBJECT
public:
    // The program's instance, loaded on first use.
    static FrmRpt& instance();
    // Null until the first report command.
    static FrmRpt* loadedInstance();
    // Destroys the instance; the program does so at its end, tests to start afresh.
    static void unloadInstance();

    // Shows the dialog modally over the given window until OK or Cancel hides it.
    void showModal(QWidget* over);

    void accept() override; // OK and Enter
    void reject() override; // Cancel and Esc

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrmRpt();
    void build();
    void onLoad();

    QRadioButton* m_opPrinter;
    QRadioButton* m_opScreen;
    QRadioButton* m_opDisk;
    QRadioButton* m_opAll;
    QRadioButton* m_opPartial;
    QLineEdit* m_txtCopies;
    toolkit::ComboBox* m_cmbFileType;
    QLineEdit* m_txtFileName;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
};

} // namespace reports
