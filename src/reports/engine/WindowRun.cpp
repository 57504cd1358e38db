#include "reports/engine/WindowRun.h"

#include "reports/engine/PagePainter.h"
#include "reports/engine/PdfFile.h"
#include "reports/engine/PrintJob.h"
#include "reports/engine/PageStream.h"
#include "reports/engine/ReportError.h"
#include "reports/engine/ReportPreview.h"

#include <QDir>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QWidget>

namespace reports::engine {

WindowRun::WindowRun(RunSettings settings, QWidget* parent)
    : ReportRun(std::move(settings)), m_parent(parent)
{
}

void WindowRun::toPrinter(int copies)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw ReportError(tr("No printer is available. Set up a printer, or send the report "
                             "to the screen or to a disk file."));
    m_progress->setLabel(tr("Printing \"%1\"...").arg(m_def.title));
    // the printer gets the same PDF file as a report to a PDF file: one producer for both
    const QTemporaryDir spool(QDir::temp().filePath("kestrova-print-XXXXXX"));
    if (!spool.isValid())
        throw ReportError(tr("The report for the printer \"%1\" cannot be prepared: no "
                             "temporary folder can be made in %2.")
                              .arg(info.printerName(), QDir::toNativeSeparators(QDir::tempPath())));
    const QString pdf = spool.filePath("report.pdf");
    writeOnePassPdf(pdf);
    printPdf(info.printerName(), pdf, m_def.title, copies);
}

ReportPreview* WindowRun::toPreview()
{
    m_progress.reset();
    // a report of ordinary size is counted before its window shows; a larger one goes on
    // counting in the window, which answers the user meanwhile
    std::unique_ptr<PageStream> pages = toPageStream(m_previewSlice >= 0 ? m_previewSlice : 300);
    if (pages->counted())
        m_warning = PagePainter::undrawableWarning(pages->undrawable());
    QWidget* owner = m_parent ? m_parent->window() : nullptr;
    auto* preview = new ReportPreview(std::move(pages), m_def.title, owner);
    if (m_previewSlice >= 0)
        preview->setCountSlice(m_previewSlice);
    preview->show();
    preview->raise();
    preview->activateWindow();
    return preview;
}

} // namespace reports::engine
