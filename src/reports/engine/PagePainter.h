#pragma once

#include "reports/engine/PageModel.h"

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPaintDevice;
class QPainter;
class QPagedPaintDevice;
class QRawFont;

namespace reports::engine {

class PdfWriter;

// The margins of every paper the pages go to (printer, preview, PDF), in millimetres: one
// value, so that a PDF has as many pages as the printout.
inline const QMarginsF PaperMargins(12, 12, 12, 12);

// Draws laid-out pages with a painter: the preview, the printer and PDF files. The grid of
// character cells is stretched over the printable area of the paper; texts keep their cells,
// numbers right-aligned, and a text wider than its cell is shortened with an ellipsis.
class PagePainter {
    Q_DECLARE_TR_FUNCTIONS(reports::engine::PagePainter)

public:
    explicit PagePainter(const PagedReport& report) : m_report(report) {}

    // One device page per report page; progress(index) runs before each page and may throw.
    void paint(QPainter& painter, QPagedPaintDevice& device,
               const std::function<void(int)>& progress = {});
    // The page of this index onto the device, for pages handed over one at a time (the
    // report given to the constructor then only tells the grid's size).
    void paintNext(QPainter& painter, QPagedPaintDevice& device, const Page& page, int index);
    void paintNext(PdfWriter& pdf, const Page& page, int index);
    // The texts of the pages painted into pdf that waited for the end (a footer's page total),
    // each given by textOf(page index), drawn where they would have been.
    void paintLater(PdfWriter& pdf, const std::function<QString(int page)>& textOf);
    void paintPage(QPainter& painter, const QRectF& area, const Page& page) const;

    // The characters of the report that no installed font can draw (Qt falls back through
    // every font for the others), each once; empty when every character prints.
    static QString undrawable(const PagedReport& report);
    // A sentence for the user naming them, or empty.
    static QString undrawableWarning(const PagedReport& report);
    static QString undrawableWarning(const QString& undrawable);
    // Collects the undrawable characters of pages seen one at a time.
    class Scan {
    public:
        void page(const Page& page);
        void line(const PrintedLine& line);
        const QString& undrawable() const { return m_missing; }

    private:
        QSet<char32_t> m_seen;
        QString m_missing;
    };

private:
    struct Fonts {
        QFont normal, bold, title;
    };
    // Glyphs and advances of the simple characters of one font, looked up once: most cells are
    // drawn from these without shaping their text again and again.
    struct GlyphCache;
    struct GlyphBatch {
        QList<quint32> glyphs;
        QList<QPointF> positions;
        QString characters; // one for each glyph
    };
    // What the pages are drawn onto: a painter, or a PDF file of our own.
    struct Canvas {
        virtual ~Canvas() = default;
        virtual void rule(const QPointF& from, const QPointF& to, qreal width) = 0;
        virtual void glyphs(const QRawFont& font, const GlyphBatch& batch) = 0;
        // any other text, laid out by Qt in its box
        virtual void text(const QRectF& box, Qt::Alignment align, const QString& text,
                          const QFont& font) = 0;
        // a text that waits for the end: only a PDF file leaves room for it
        virtual void later(const TextItem& item, int line) { (void)item, (void)line; }
    };
    struct Later {
        int form = 0; // in the PDF file
        int page = 0;
        int line = 0;
        TextItem item;
    };
    struct PainterCanvas;
    struct PdfCanvas;
    // metrics: the device the fonts are measured for, or none for device-independent pixels
    Fonts fontsFor(const QPaintDevice* metrics, const QRectF& area) const;
    void draw(Canvas& canvas, const QPaintDevice* metrics, const QRectF& area, const Page& page,
              const Fonts& fonts) const;
    bool addSimple(GlyphBatch& batch, const QRectF& box, const QString& text, Align align,
                   int style, const QFont& font) const;

    const PagedReport& m_report;
    std::shared_ptr<GlyphCache> m_glyphs[3];
    std::optional<Fonts> m_deviceFonts;
    std::vector<Later> m_later;
    QRectF m_deviceArea;
};

} // namespace reports::engine
