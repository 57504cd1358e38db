#include "reports/engine/PagePainter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace reports::engine {
namespace {

QFont baseFont()
{
    QFont f;
    f.setFamilies({"Liberation Sans", "Nimbus Sans", "Arial", "Helvetica", "DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
    return f;
}

} // namespace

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
