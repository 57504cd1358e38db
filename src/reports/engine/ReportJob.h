#pragma once

#include "reports/engine/ReportError.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

namespace reports::engine {

class ReportRun;
struct RunSettings;

// The values of a report and the runs that need no window: to a disk file, to a PDF file, and
// the SQL that reads its rows. Values stay set from one run to the next. The report file is
// read relative to the working directory, and the data file is opened by the run itself.
// Failures throw ReportError. ReportControl adds the screen and the printer for the windows.
class ReportJob {
    Q_DECLARE_TR_FUNCTIONS(reports::engine::ReportJob)

public:
    ReportJob();
    virtual ~ReportJob();
    ReportJob(const ReportJob&) = delete;
    ReportJob& operator=(const ReportJob&) = delete;

    void setSelectionFormula(const QString& formula);
    QString selectionFormula() const;
    void setDataFiles(int index, const QString& file); // entry 0: the catalogue file
    QString dataFiles(int index) const;
    void setReportFileName(const QString& file);
    QString reportFileName() const;
    void setPrintFileName(const QString& file);
    QString printFileName() const;
    void setPrintFileType(int type);
    int printFileType() const;
    // The date printed in page footers; unset: today.
    void setPrintDate(const QDate& date);
    // Disk files with every text cell as it stands, also one that a spreadsheet runs as a
    // formula; off (the default): such a cell gets a leading "'".
    void setRawCells(bool raw);

    // The report as a disk file of the type and name set.
    void runToDisk();
    // The report as a PDF file (path relative to the working directory).
    void runToPdf(const QString& path);
    // The SQL that reads the report's rows, after the same checks as a run.
    QString selectSql() const;

    // A run that the user cancelled returns quietly, leaves no file behind and sets this until
    // the next run.
    bool wasCancelled() const;
    // A warning of the last run that still succeeded: characters that no installed font can
    // draw on the printed pages. Empty when there is nothing to say.
    QString lastWarning() const;

protected:
    virtual RunSettings settings() const;
    // Forgets the last run's cancel and warning.
    void beginRun();
    // Checks the disk file's type and name before any work.
    void checkDiskFile() const;
    // Prepares run, then does work on it; a cancel is remembered, an engine error becomes a
    // ReportError that names the report, and the run's warning is kept.
    void execute(ReportRun& run, const std::function<void()>& work);

private:
    QString m_formula;
    QString m_dataFile = QStringLiteral("Media.mdb");
    QString m_reportFile;
    QString m_printFile;
    int m_printFileType = 0;
    QDate m_printDate;
    bool m_rawCells = false;
    bool m_cancelled = false;
    QString m_warning;
};

} // namespace reports::engine
