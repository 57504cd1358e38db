#include "reports/engine/WindowRun.h"

#include "reports/engine/PagePainter.h"
#include "reports/engine/ReportError.h"
#include "reports/engine/ReportPreview.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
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
        throw ReportError("No printer is available. Set up a printer, or send the report to "
                          "the screen or to a disk file.");
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(m_def.title);
    printer.setCopyCount(copies);
    printer.setPageMargins(PaperMargins, QPageLayout::Millimeter);
    m_progress->setLabel(QString("Printing \"%1\"...").arg(m_def.title));
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QString("The printer \"%1\" cannot be used.").arg(info.printerName()));
    PagePainter::Scan scan;
    try {
        const PagedReport shape = pageShape();
        PagePainter painted(shape);
        streamPages(0, 1000, [&](const Page& page, int index) {
            scan.page(page);
            painted.paintNext(painter, printer, page, index);
        });
    } catch (const ReportCancelled&) {
        printer.abort();
        painter.end();
        throw;
    }
    m_warning = PagePainter::undrawableWarning(scan.undrawable());
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw ReportError(QString("The printer \"%1\" did not accept the report.")
                              .arg(info.printerName()));
}

ReportPreview* WindowRun::toPreview()
{
    auto pages = std::make_shared<const PagedReport>(layout(0, 1000));
    m_progress.reset();
    QWidget* owner = m_parent ? m_parent->window() : nullptr;
    m_warning = PagePainter::undrawableWarning(*pages);
    auto* preview = new ReportPreview(pages, m_def.title, owner);
    preview->setStatus(m_warning);
    preview->show();
    preview->raise();
    preview->activateWindow();
    return preview;
}

} // namespace reports::engine
