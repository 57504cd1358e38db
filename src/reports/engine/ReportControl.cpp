#include "reports/engine/ReportControl.h"

#include "reports/engine/ReportPreview.h"
#include "reports/engine/ReportProgress.h"
#include "reports/engine/ReportRun.h"
#include "catalog/EngineError.h"

#include <QPointer>
#include <QWidget>
#include <cmath>

namespace reports::engine {

struct ReportControl::Impl {
    QString formula;
    QString dataFile = QStringLiteral("Media.mdb");
    QString reportFile;
    int destination = ToWindow;
    QString printFile;
    int printFileType = 0;
    double copies = 1;
    QPointer<QWidget> parent;
    QDate printDate;
    bool showProgress = true;
    int progressDelay = 500;
    int previewSlice = -1;
    bool rawCells = false;
    bool cancelled = false;
    QPointer<ReportPreview> preview;
    QString warning;

    RunSettings settings() const
    {
        return {reportFile,   dataFile,      formula,     printDate, parent,
                showProgress, progressDelay, previewSlice, rawCells};
    }
};

ReportControl::ReportControl(QObject* parent) : QObject(parent), d(std::make_unique<Impl>()) {}

ReportControl::~ReportControl() = default;

void ReportControl::setSelectionFormula(const QString& formula) { d->formula = formula; }
QString ReportControl::selectionFormula() const { return d->formula; }

void ReportControl::setDataFiles(int index, const QString& file)
{
    if (index != 0)
        throw ReportError(QString("The report reads one data file, entry 0; there is no "
                                  "entry %1.")
                              .arg(index));
    d->dataFile = file;
}

QString ReportControl::dataFiles(int index) const { return index == 0 ? d->dataFile : QString(); }

void ReportControl::setReportFileName(const QString& file) { d->reportFile = file; }
QString ReportControl::reportFileName() const { return d->reportFile; }
void ReportControl::setDestination(int destination) { d->destination = destination; }
int ReportControl::destination() const { return d->destination; }
void ReportControl::setPrintFileName(const QString& file) { d->printFile = file; }
QString ReportControl::printFileName() const { return d->printFile; }
void ReportControl::setPrintFileType(int type) { d->printFileType = type; }
int ReportControl::printFileType() const { return d->printFileType; }
void ReportControl::setCopiesToPrinter(double copies) { d->copies = copies; }
double ReportControl::copiesToPrinter() const { return d->copies; }
void ReportControl::setParentWidget(QWidget* parent) { d->parent = parent; }
void ReportControl::setPrintDate(const QDate& date) { d->printDate = date; }
void ReportControl::setShowProgress(bool show) { d->showProgress = show; }
void ReportControl::setProgressDelay(int milliseconds) { d->progressDelay = milliseconds; }
void ReportControl::setPreviewCountSlice(int milliseconds) { d->previewSlice = milliseconds; }
void ReportControl::setRawCells(bool raw) { d->rawCells = raw; }
bool ReportControl::wasCancelled() const { return d->cancelled; }
QWidget* ReportControl::lastPreview() const { return d->preview.data(); }
QString ReportControl::lastWarning() const { return d->warning; }

void ReportControl::setAction(int action)
{
    if (action != 1)
        throw ReportError(QString("The report action %1 is not known; action 1 runs the report.")
                              .arg(action));
    run();
}

void ReportControl::run()
{
    d->cancelled = false;
    d->warning.clear();
    const int dest = d->destination;
    if (dest != ToWindow && dest != ToPrinter && dest != ToFile)
        throw ReportError(QString("The report destination %1 is not known: 0 is the preview "
                                  "window, 1 the printer, 2 a disk file.")
                              .arg(dest));
    if (dest == ToFile) {
        if (!ReportRun::isFileType(d->printFileType))
            throw ReportError(QString("The disk file type %1 is not known: use 0 Record Format, "
                                      "1 Tab Separated, 2 Text Format, 3 DIF Format, 4 Comma "
                                      "Separated Values or 6 Tab Separated Values.")
                                  .arg(d->printFileType));
        if (d->printFile.trimmed().isEmpty())
            throw ReportError("No file name was given for the report to disk.");
    }
    const double copies = d->copies;
    if (dest == ToPrinter &&
        (!std::isfinite(copies) || copies < 1 || copies > 999 || copies != std::floor(copies)))
        throw ReportError(QString("The number of copies must be a whole number from 1 to 999, "
                                  "not %1.")
                              .arg(copies));
    ReportRun report(d->settings());
    try {
        report.prepare();
        switch (dest) {
        case ToFile:
            report.toDisk(d->printFileType, d->printFile);
            break;
        case ToPrinter:
            report.toPrinter(int(copies));
            break;
        default:
            d->preview = report.toPreview();
        }
        d->warning = report.warning();
    } catch (const ReportCancelled&) {
        d->cancelled = true;
    } catch (const catalog::EngineError& e) {
        // every failure leaves the engine as its own kind of error
        throw ReportError(QString("The report \"%1\" failed: %2").arg(d->reportFile, e.text()));
    }
}

void ReportControl::runToPdf(const QString& path)
{
    d->cancelled = false;
    d->warning.clear();
    if (path.trimmed().isEmpty())
        throw ReportError("No file name was given for the PDF file.");
    ReportRun report(d->settings());
    try {
        report.prepare();
        report.toPdf(path);
        d->warning = report.warning();
    } catch (const ReportCancelled&) {
        d->cancelled = true;
    } catch (const catalog::EngineError& e) {
        // every failure leaves the engine as its own kind of error
        throw ReportError(QString("The report \"%1\" failed: %2").arg(d->reportFile, e.text()));
    }
}

QString ReportControl::selectSql() const
{
    ReportRun report(d->settings());
    report.prepare();
    return report.selectSql();
}

} // namespace reports::engine
