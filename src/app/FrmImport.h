#pragma once

#include "import/Importer.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace app {

// File, Import...: brings a spreadsheet, a service's export or a Tellico file into the
// catalogue through the same import library as kestrova-import. The user names the file, sees
// the layout recognised and the first rows under the field each column fills, may give any
// column another field or none, chooses or names the media type, checks (the dry run's summary
// with its problems and lines) and then imports with a progress bar; Cancel during the import
// leaves the catalogue as it was.
class FrmImport : public QDialog {
    Q_OBJECT
public:
    // Shows the window over the main window until it is closed.
    static void showModal(QWidget* mainWindow);

    explicit FrmImport(const QString& dataFile, QWidget* parent = nullptr);

    bool running() const { return m_running; }

protected:
    // Esc: cancels a running import, else closes the window.
    void reject() override;

private:
    class FieldChoice;
    void cmdBrowse_Click();
    void readFile();
    void fieldChanged();
    void fillMediaTypes(const QString& kind, const QString& suggestion);
    import::ImportOptions options() const;
    void run(bool dryRun);
    void setRunning(bool running);

    QString m_dataFile;
    import::FilePlan m_plan;
    QStringList m_fieldNames; // the choices of every column's field box, after "(left out)"
    qint64 m_rowsChecked = 0;
    bool m_running = false;
    bool m_cancel = false;
    bool m_dryRun = false;

    QLineEdit* m_txtFile;
    QPushButton* m_cmdBrowse;
    QLabel* m_lblLayout;
    QTableWidget* m_grdColumns;
    QTableWidget* m_grdPreview;
    QComboBox* m_cboKind;
    QComboBox* m_cboMediaType;
    QPlainTextEdit* m_txtSummary;
    QProgressBar* m_prgImport;
    QPushButton* m_cmdCheck;
    QPushButton* m_cmdImport;
    QPushButton* m_cmdClose;
};

} // namespace app
