#include "reports/engine/PagePainter.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSet>
#include <algorithm>

namespace reports::engine {
namespace {

QFont baseFont()
{
    QFont f;
    f.setFamilies({"Liberation Sans", "Nimbus Sans", "Arial", "Helvetica", "DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// Whether some installed font has a glyph for c: laid out as Qt lays out a cell, through its
// own font fallback, a character that no font has comes out as glyph 0 (the missing-glyph box).
// This loads only the fonts that the fallback tries.
bool drawable(char32_t c)
{
    static const QFontMetrics primary(baseFont());
    if (primary.inFontUcs4(c))
        return true;
    QTextLayout layout(QString::fromUcs4(&c, 1), baseFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty())
        return false;
    for (const QGlyphRun& run : runs)
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}

// Characters that draw nothing of their own: blanks, controls, direction marks and joiners.
bool needsNoGlyph(char32_t c)
{
    if (c < 0x20 || c == 0x7f)
        return true;
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
        return true;
    default:
        return false;
    }
}

} // namespace

QString PagePainter::undrawable(const PagedReport& report)
{
    std::u32string missing;
    QSet<char32_t> seen;
    for (const Page& page : report.pages)
        for (const PrintedLine& line : page.lines)
            for (const TextItem& t : line.texts)
                for (char32_t c : t.text.toUcs4()) {
                    if (c < 0x80 || needsNoGlyph(c) || seen.contains(c))
                        continue;
                    seen.insert(c);
                    if (!drawable(c))
                        missing.push_back(c);
                }
    return QString::fromStdU32String(missing);
}

QString PagePainter::undrawableWarning(const PagedReport& report)
{
    const std::u32string missing = undrawable(report).toStdU32String();
    if (missing.empty())
        return {};
    QStringList names;
    for (size_t i = 0; i < std::min<size_t>(missing.size(), 8); ++i)
        names << QString("\"%1\" (U+%2)")
                     .arg(QString::fromStdU32String(std::u32string(1, missing[i])),
                          QString::number(uint(missing[i]), 16).toUpper().rightJustified(4, '0'));
    if (missing.size() > 8)
        names << QString("%1 more").arg(missing.size() - 8);
    return QString("No installed font can draw %1, so %2 blank on the printed pages. Fonts "
                   "that cover more scripts (Debian's fonts-noto-core and fonts-noto-cjk) "
                   "print them.")
        .arg(names.join(", "), missing.size() == 1 ? "it stays" : "they stay");
}

PagePainter::Fonts PagePainter::fontsFor(QPainter& painter, const QRectF& area) const
{
    const qreal lineHeight = area.height() / m_report.length;
    const qreal cellWidth = area.width() / m_report.width;
    QFont normal = baseFont();
    qreal size = lineHeight * 0.72;
    normal.setPixelSize(std::max(1, int(size)));
    // shrink until an average text fits its cells
    for (int i = 0; i < 20; ++i) {
        const QFontMetricsF m(normal, painter.device());
        if (m.averageCharWidth() <= cellWidth * 0.92 && m.height() <= lineHeight)
            break;
        size *= 0.94;
        normal.setPixelSize(std::max(1, int(size)));
    }
    QFont bold = normal;
    bold.setBold(true);
    QFont title = bold;
    title.setPixelSize(std::max(1, int(std::min(size * 1.3, lineHeight * 0.95))));
    return {normal, bold, title};
}

void PagePainter::paintPage(QPainter& painter, const QRectF& area, const Page& page) const
{
    draw(painter, area, page, fontsFor(painter, area));
}

void PagePainter::draw(QPainter& painter, const QRectF& area, const Page& page,
                       const Fonts& fonts) const
{
    const QFontMetricsF metricsOf[] = {QFontMetricsF(fonts.normal, painter.device()),
                                       QFontMetricsF(fonts.bold, painter.device()),
                                       QFontMetricsF(fonts.title, painter.device())};
    const qreal lineHeight = area.height() / m_report.length;
    const qreal cellWidth = area.width() / m_report.width;
    QPen pen(Qt::black);
    pen.setWidthF(std::max<qreal>(1.0, lineHeight / 18.0));
    painter.setPen(pen);
    for (size_t i = 0; i < page.lines.size(); ++i) {
        const PrintedLine& line = page.lines[i];
        const qreal top = area.top() + qreal(i) * lineHeight;
        for (const RuleItem& r : line.rules) {
            const qreal y = top + lineHeight * 0.5;
            const int end = std::min(m_report.width, r.column + r.width);
            painter.drawLine(QPointF(area.left() + r.column * cellWidth, y),
                             QPointF(area.left() + end * cellWidth, y));
        }
        for (const TextItem& t : line.texts) {
            const int w = std::min(t.width, m_report.width - t.column);
            if (w <= 0 || t.text.isEmpty())
                continue;
            const QFont& font = t.style == TextStyle::Title ? fonts.title
                                : t.style == TextStyle::Bold ? fonts.bold
                                                              : fonts.normal;
            if (painter.font() != font)
                painter.setFont(font);
            const QFontMetricsF& metrics = metricsOf[int(t.style)];
            const QRectF box(area.left() + t.column * cellWidth, top, w * cellWidth, lineHeight);
            QString text = t.text;
            for (QChar& c : text)
                if (c.unicode() < 0x20)
                    c = ' ';
            if (metrics.horizontalAdvance(text) > box.width()) {
                if (t.numeric) {
                    text = QString(w, '#');
                } else {
                    text = metrics.elidedText(text, Qt::ElideRight, box.width());
                }
            }
            const Qt::Alignment align =
                (t.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            painter.drawText(box, int(align | Qt::TextSingleLine), text);
        }
    }
}

void PagePainter::paint(QPainter& painter, QPagedPaintDevice& device,
                        const std::function<void(int)>& progress) const
{
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QRectF area(0, 0, paint.width(), paint.height());
    const Fonts fonts = fontsFor(painter, area);
    for (size_t p = 0; p < m_report.pages.size(); ++p) {
        if (progress)
            progress(int(p));
        if (p > 0)
            device.newPage();
        draw(painter, area, m_report.pages[p], fonts);
    }
}

} // namespace reports::engine
