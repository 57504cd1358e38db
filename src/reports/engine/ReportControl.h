#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

class QWidget;

namespace reports::engine {

// Every failure of the report engine: report file, formula, data file, printer or disk file.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// Destination codes of the control.
enum Destination : int { ToWindow = 0, ToPrinter = 1, ToFile = 2 };

// The report control that the program drives: it only sets values and runs. Values stay set
// from one run to the next. run() reads the report file (relative to the working directory),
// opens the data file by itself, selects the rows the formula allows and sends the report to
// the destination. Failures throw ReportError, at the latest from run().
class ReportControl : public QObject {
    Q_OBJECT
public:
    explicit ReportControl(QObject* parent = nullptr);
    ~ReportControl() override;

    void setSelectionFormula(const QString& formula);
    QString selectionFormula() const;
    void setDataFiles(int index, const QString& file); // entry 0: the catalogue file
    QString dataFiles(int index) const;
    void setReportFileName(const QString& file);
    QString reportFileName() const;
    void setDestination(int destination);
    int destination() const;
    void setPrintFileName(const QString& file);
    QString printFileName() const;
    void setPrintFileType(int type);
    int printFileType() const;
    void setCopiesToPrinter(double copies);
    double copiesToPrinter() const;

    // Action 1 produces the report with the values set; other values are refused.
    void setAction(int action);
    void run();

    // The window over which progress and the preview window appear (may be null).
    void setParentWidget(QWidget* parent);

    // Beyond the control's own values, for tests and the command-line front end.
    // The date printed in page footers; unset: today.
    void setPrintDate(const QDate& date);
    void setShowProgress(bool show);          // default on (needs a QApplication)
    void setProgressDelay(int milliseconds);  // before the progress dialog appears; 500
    // How long the preview counts pages at a time before it answers the user again (the first
    // slice, before the window shows, is longer); for tests of a long count.
    void setPreviewCountSlice(int milliseconds);
    // Disk files with every text cell as it stands, also one that a spreadsheet runs as a
    // formula; off: such a cell gets a leading "'".
    void setRawCells(bool raw);
    // A run that the user cancelled in the progress dialog returns quietly, leaves no file
    // behind and sets this until the next run.
    bool wasCancelled() const;
    QWidget* lastPreview() const; // the preview window of the last run to the screen, if open
    // A warning of the last run that still succeeded: characters that no installed font can
    // draw on the printed pages. Empty when there is nothing to say.
    QString lastWarning() const;
    // The report as a PDF file (path relative to the working directory).
    void runToPdf(const QString& path);
    // The SQL that reads the report's rows, after the same checks as run().
    QString selectSql() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace reports::engine
