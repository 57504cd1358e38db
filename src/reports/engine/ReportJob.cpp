/*
 * Keeps the values of a report between runs and builds a fresh ReportRun from them for each piece
 * of work. runToDisk() and runToPdf() clear the last outcome, check the target and then hand the
 * run to execute(), which prepares it, does the work and sorts out how it ended. The values
 * themselves are not changed by a run; only the cancel flag and the warning are.
 */
#include "reports/engine/ReportJob.h"

#include "catalog/EngineError.h"
#include "reports/engine/ReportRun.h"

namespace reports::engine {

ReportJob::ReportJob() = default;
ReportJob::~ReportJob() = default;

void ReportJob::setSelectionFormula(const QString& formula) { m_formula = formula; }
QString ReportJob::selectionFormula() const { return m_formula; }

void ReportJob::setDataFiles(int index, const QString& file)
{
    // Reading is milder than setting: dataFiles() answers an unknown index with an empty string,
    // while this throws and leaves the name as it was.
    if (index != 0)
        throw ReportError(tr("The report reads one data file, entry 0; there is no "
                             "entry %1.")
                              .arg(index));
    m_dataFile = file;
}

QString ReportJob::dataFiles(int index) const { return index == 0 ? m_dataFile : QString(); }

void ReportJob::setReportFileName(const QString& file) { m_reportFile = file; }
QString ReportJob::reportFileName() const { return m_reportFile; }
void ReportJob::setPrintFileName(const QString& file) { m_printFile = file; }
QString ReportJob::printFileName() const { return m_printFile; }
void ReportJob::setPrintFileType(int type) { m_printFileType = type; }
int ReportJob::printFileType() const { return m_printFileType; }
void ReportJob::setPrintDate(const QDate& date) { m_printDate = date; }
bool ReportJob::wasCancelled() const { return m_cancelled; }
QString ReportJob::lastWarning() const { return m_warning; }

void ReportJob::setRawCells(bool raw) { m_rawCells = raw; }

RunSettings ReportJob::settings() const
{
    // The values go by position, so their order here must follow RunSettings; the fifth is left at
    // its default.
    return {m_reportFile, m_dataFile, m_formula, m_printDate, {}, m_rawCells};
}

void ReportJob::checkDiskFile() const
{
    if (!ReportRun::isFileType(m_printFileType))
        throw ReportError(tr("The disk file type %1 is not known: use 0 Record Format, "
                             "1 Tab Separated, 2 Text Format, 3 DIF Format, 4 Comma "
                             "Separated Values or 6 Tab Separated Values.")
                              .arg(m_printFileType));
    if (m_printFile.trimmed().isEmpty())
        throw ReportError(tr("No file name was given for the report to disk."));
}

void ReportJob::beginRun()
{
    m_cancelled = false;
    m_warning.clear();
}

void ReportJob::execute(ReportRun& run, const std::function<void()>& work)
{
    beginRun();
    try {
        run.prepare();
        work();
        m_warning = run.warning();
    } catch (const ReportCancelled&) {
        // The warning was cleared by beginRun() and is read only after the work, so it stays empty
        // here.
        m_cancelled = true;
    } catch (const catalog::EngineError& e) {
        // every failure leaves the engine as its own kind of error
        throw ReportError(tr("The report \"%1\" failed: %2").arg(m_reportFile, e.text()));
    }
}

void ReportJob::runToDisk()
{
    // execute() clears these again, but a failed check never gets that far and would leave the
    // last run's cancel and warning standing.
    beginRun();
    checkDiskFile();
    ReportRun run(settings());
    execute(run, [&] { run.toDisk(m_printFileType, m_printFile); });
}

void ReportJob::runToPdf(const QString& path)
{
    beginRun();
    if (path.trimmed().isEmpty())
        throw ReportError(tr("No file name was given for the PDF file."));
    ReportRun run(settings());
    execute(run, [&] { run.toPdf(path); });
}

QString ReportJob::selectSql() const
{
    // Works on a run of its own without execute(), so wasCancelled() and lastWarning() still speak
    // of the last real run.
    ReportRun run(settings());
    run.prepare();
    return run.selectSql();
}

} // namespace reports::engine
