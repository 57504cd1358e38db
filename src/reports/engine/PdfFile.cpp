/*
 * Paints report pages into a PDF file and commits it only after the document is complete. Pages
 * arrive one at a time from a producer and are painted at once; the overload for a kept report
 * feeds its pages through the same path.
 */
#include "reports/engine/PdfFile.h"

#include "reports/engine/PagePainter.h"
#include "reports/engine/PdfWriter.h"
#include "reports/engine/ReportError.h"
#include "reports/engine/ReportFile.h"

#include <QCoreApplication>
#include <algorithm>

namespace reports::engine {

void writePdf(const PagedReport& shape, const QString& title, const QString& path,
              const std::function<void(const PageSink&)>& produce,
              const std::function<QString(int index, int total)>& laterText)
{
    if (path.isEmpty())
        throw ReportError(QCoreApplication::translate(
            "reports::engine::PdfFile", "The PDF file cannot be written: no file name was given."));
    //: fills "The %1 "%2" cannot be written", as the name of the file written
    ReportFile file(path, QCoreApplication::translate("reports::engine::PdfFile", "PDF file"),
                    path);
    file.open();
    PdfWriter pdf(file,
                  QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                              PaperMargins, QPageLayout::Millimeter),
                  title, "Kestrova");
    PagePainter pages(shape);
    int total = 0;
    produce([&](const Page& page, int index) {
        pages.paintNext(pdf, page, index);
        // The total is learnt from the highest index seen, as the producer does not announce it.
        total = std::max(total, index + 1);
    });
    if (laterText) {
        // Only after produce() returns is the total final, so the waiting texts are painted now.
        pdf.endPages();
        pages.paintLater(pdf, [&](int index) { return laterText(index, total); });
    }
    pdf.finish();
    // An exception from any earlier step leaves before this commit.
    file.commit();
}

void writePdf(const PagedReport& report, const QString& title, const QString& path,
              const std::function<void(int)>& progress)
{
    writePdf(report, title, path, [&](const PageSink& sink) {
        for (size_t p = 0; p < report.pages.size(); ++p) {
            if (progress)
                progress(int(p));
            sink(report.pages[p], int(p));
        }
    });
}

} // namespace reports::engine
