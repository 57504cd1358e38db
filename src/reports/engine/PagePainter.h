#pragma once

#include "reports/engine/PageModel.h"

#include <QFont>
#include <QRectF>
#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace reports::engine {

// Draws laid-out pages with a painter: the preview, the printer and PDF files. The grid of
// character cells is stretched over the printable area of the paper; texts keep their cells,
// numbers right-aligned, and a text wider than its cell is shortened with an ellipsis.
class PagePainter {
public:
    explicit PagePainter(const PagedReport& report) : m_report(report) {}

    // One device page per report page; progress(index) runs before each page and may throw.
    void paint(QPainter& painter, QPagedPaintDevice& device,
               const std::function<void(int)>& progress = {}) const;
    void paintPage(QPainter& painter, const QRectF& area, const Page& page) const;

    // The characters of the report that no installed font can draw (Qt falls back through
    // every font for the others), each once; empty when every character prints.
    static QString undrawable(const PagedReport& report);
    // A sentence for the user naming them, or empty.
    static QString undrawableWarning(const PagedReport& report);

private:
    struct Fonts {
        QFont normal, bold, title;
    };
    Fonts fontsFor(QPainter& painter, const QRectF& area) const;
    void draw(QPainter& painter, const QRectF& area, const Page& page, const Fonts& fonts) const;

    const PagedReport& m_report;
};

} // namespace reports::engine
