/*
 * Keeps the values a program sets for a report and starts the run they describe. The setters only
 * store into the shared Impl and check nothing. run() checks the destination and, for the printer,
 * the copies, then takes one of two paths: runToDisk() for a file, or a WindowRun handed to
 * execute() for the preview and the printer. settings() adds the progress display to what
 * ReportJob supplies.
 */
#include "reports/engine/ReportControl.h"

#include "reports/engine/ReportPreview.h"
#include "reports/engine/ReportProgress.h"
#include "reports/engine/WindowRun.h"

#include <QPointer>
#include <QWidget>
#include <cmath>

namespace reports::engine {

struct ReportControl::Impl {
    int destination = ToWindow;
    // A double, so that a value such as 2.5 arrives intact and run() can refuse it instead of
    // cutting it to 2.
    double copies = 1;
    // QPointer turns null when the widget is destroyed, so a parent closed between two runs leaves
    // no dangling pointer; preview relies on the same.
    QPointer<QWidget> parent;
    bool showProgress = true;
    int progressDelay = 500;
    int previewSlice = -1;
    QPointer<ReportPreview> preview;
};

ReportControl::ReportControl(QObject* parent) : QObject(parent), d(std::make_unique<Impl>()) {}

ReportControl::~ReportControl() = default;

void ReportControl::setDestination(int destination) { d->destination = destination; }
int ReportControl::destination() const { return d->destination; }
void ReportControl::setCopiesToPrinter(double copies) { d->copies = copies; }
double ReportControl::copiesToPrinter() const { return d->copies; }
void ReportControl::setParentWidget(QWidget* parent) { d->parent = parent; }
void ReportControl::setShowProgress(bool show) { d->showProgress = show; }
void ReportControl::setProgressDelay(int milliseconds) { d->progressDelay = milliseconds; }
void ReportControl::setPreviewCountSlice(int milliseconds) { d->previewSlice = milliseconds; }
QWidget* ReportControl::lastPreview() const { return d->preview.data(); }

RunSettings ReportControl::settings() const
{
    RunSettings s = ReportJob::settings();
    // Captured by copy, so the function needs nothing from this control when it is called, and a
    // later setter does not change settings already handed out.
    s.progress = [parent = d->parent, show = d->showProgress,
                  delay = d->progressDelay](const QString& label) -> std::unique_ptr<RunProgress> {
        return std::make_unique<ReportProgress>(parent, show, delay, label);
    };
    return s;
}

void ReportControl::setAction(int action)
{
    if (action != 1)
        throw ReportError(tr("The report action %1 is not known; action 1 runs the report.")
                              .arg(action));
    run();
}

void ReportControl::run()
{
    beginRun();
    const int dest = d->destination;
    if (dest != ToWindow && dest != ToPrinter && dest != ToFile)
        throw ReportError(tr("The report destination %1 is not known: 0 is the preview "
                             "window, 1 the printer, 2 a disk file.")
                              .arg(dest));
    if (dest == ToFile) {
        runToDisk();
        return;
    }
    const double copies = d->copies;
    // With NaN, infinity, fractions and the range ruled out, int(copies) below is exact: 3.0
    // passes, 2.5 and 1000 do not. The other destinations ignore the count.
    if (dest == ToPrinter &&
        (!std::isfinite(copies) || copies < 1 || copies > 999 || copies != std::floor(copies)))
        throw ReportError(tr("The number of copies must be a whole number from 1 to 999, "
                             "not %1.")
                              .arg(copies));
    WindowRun report(settings(), d->parent);
    report.setPreviewSlice(d->previewSlice);
    execute(report, [&] {
        if (dest == ToPrinter)
            report.toPrinter(int(copies));
        else
            d->preview = report.toPreview();
    });
}

} // namespace reports::engine
