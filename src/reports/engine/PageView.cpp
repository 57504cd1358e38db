/*
 * Lays equal-sized pages in one vertical column and maps scroll positions to page numbers and
 * back. Page i begins at i * pageStep() in scroll coordinates, a rule that painting, currentPage()
 * and setCurrentPage() share. A change of zoom or page count reads the current page first, then
 * resets the scroll ranges, then scrolls back to that page. Scrolling repaints the viewport and
 * passes through notePage(), which signals only when the page number differs from the last one
 * announced.
 */
#include "reports/engine/PageView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

namespace reports::engine {
namespace {
constexpr int Gap = 12; // pixels around and between the pages
constexpr qreal MinZoom = 0.1;
constexpr qreal MaxZoom = 8.0;
constexpr qreal ZoomStep = 1.25;
} // namespace

PageView::PageView(QSizeF paper, PaintPage paint, QWidget* parent)
    : QAbstractScrollArea(parent), m_paper(paper), m_paint(std::move(paint))
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    // The base class fills the background, so paintEvent() draws only the pages and their shadows.
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

QSize PageView::pageSize() const
{
    // A side never rounds down to zero, which keeps pageStep() at 13 or more for the divisions
    // that use it.
    return QSize(std::max(1, int(std::lround(m_paper.width() * m_zoom))),
                 std::max(1, int(std::lround(m_paper.height() * m_zoom))));
}

int PageView::pageStep() const { return pageSize().height() + Gap; }

qreal PageView::fitWidthZoom() const
{
    // A viewport 624 pixels wide leaves 600, so paper 600 points wide gets zoom 1.0. Below 24
    // pixels the result is negative and the clamp lifts it to MinZoom.
    const int width = viewport()->width() - 2 * Gap;
    return std::clamp(width / m_paper.width(), MinZoom, MaxZoom);
}

qreal PageView::fitPageZoom() const
{
    const int height = viewport()->height() - 2 * Gap;
    return std::clamp(std::min(fitWidthZoom(), height / m_paper.height()), MinZoom, MaxZoom);
}

void PageView::setPageCount(int pages)
{
    // Read before m_pages and the ranges change, as both affect the answer.
    const int page = currentPage();
    m_pages = std::max(0, pages);
    updateScrollBars();
    if (page > 0)
        setCurrentPage(std::min(page, m_pages));
    viewport()->update();
    // setCurrentPage() is skipped when there were no pages and returns early when none are left,
    // so a change from or to page 0 is announced here.
    notePage();
}

int PageView::currentPage() const
{
    if (m_pages == 0)
        return 0;
    // the page whose upper half is at the top of the view
    const qint64 y = verticalScrollBar()->value() + pageStep() / 2;
    // With a step of 812, scroll value 405 gives 811 / 812 = 0, page 1; value 406 gives 812 / 812
    // = 1, page 2.
    return int(std::clamp<qint64>(y / pageStep(), 0, m_pages - 1)) + 1;
}

void PageView::setCurrentPage(int page)
{
    if (m_pages == 0)
        return;
    page = std::clamp(page, 1, m_pages);
    verticalScrollBar()->setValue(int(std::min<qint64>(qint64(page - 1) * pageStep(),
                                                       verticalScrollBar()->maximum())));
    // If the scroll value stays the same, scrollContentsBy() is not called, yet the page number
    // may have changed with the zoom or page count.
    notePage();
}

void PageView::setZoom(qreal zoom, Fit fit)
{
    // The scroll value only means this page under the old zoom, so it is read before m_zoom
    // changes.
    const int page = currentPage();
    m_fit = fit;
    // the scroll range is an int: a very long report limits how far it can be zoomed in
    const qreal most = (std::numeric_limits<int>::max() / 2.0) / std::max(1, m_pages) /
                       (m_paper.height() + Gap);
    // A million pages 842 points high limit the zoom to about 1.26. The inner max keeps the upper
    // bound from falling below MinZoom, which std::clamp requires.
    m_zoom = std::clamp(zoom, MinZoom, std::max(MinZoom, std::min(MaxZoom, most)));
    updateScrollBars();
    if (page > 0)
        setCurrentPage(page);
    viewport()->update();
}

// Fit::None ends any fitting, otherwise the next resize would replace the chosen zoom.
void PageView::zoomIn() { setZoom(m_zoom * ZoomStep, Fit::None); }
void PageView::zoomOut() { setZoom(m_zoom / ZoomStep, Fit::None); }
void PageView::fitToWidth() { setZoom(fitWidthZoom(), Fit::Width); }
void PageView::fitInView() { setZoom(fitPageZoom(), Fit::Page); }

void PageView::setPlaceholder(const QString& text)
{
    m_placeholder = text;
    viewport()->update();
}

void PageView::updateScrollBars()
{
    const QSize page = pageSize();
    const QSize view = viewport()->size();
    // room below the last page lets it scroll to the top, where it counts as the current one
    const qint64 height = m_pages == 0 ? 0
                                       : qint64(m_pages - 1) * pageStep() +
                                             std::max(pageStep() + Gap, view.height());
    verticalScrollBar()->setPageStep(view.height());
    // Three pages with a step of 812 in a view 1000 high make a height of 1624 + 1000, so the
    // maximum is 1624, exactly the start of page 3.
    verticalScrollBar()->setRange(
        0, int(std::clamp<qint64>(height - view.height(), 0, std::numeric_limits<int>::max())));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * Gap - view.width()));
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_fit == Fit::Width)
        setZoom(fitWidthZoom(), Fit::Width);
    else if (m_fit == Fit::Page)
        setZoom(fitPageZoom(), Fit::Page);
    else
        updateScrollBars();
}

void PageView::scrollContentsBy(int, int)
{
    // The deltas are not needed, since paintEvent() works out positions from the scroll bar
    // values.
    viewport()->update();
    notePage();
}

void PageView::notePage()
{
    const int page = currentPage();
    if (page == m_lastPage)
        return;
    // Stored before the signal, so a slot that scrolls the view again compares against the new
    // number.
    m_lastPage = page;
    emit currentPageChanged(page);
}

void PageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    if (m_pages == 0) {
        if (!m_placeholder.isEmpty()) {
            painter.setPen(palette().color(QPalette::BrightText));
            painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap,
                             m_placeholder);
        }
        return;
    }
    const QSize page = pageSize();
    const int step = pageStep();
    const qint64 top = verticalScrollBar()->value();
    const int x = std::max(Gap, (viewport()->width() - page.width()) / 2) -
                  horizontalScrollBar()->value();
    const QRect dirty = event->rect();
    // With a step of 812, a scroll value of 1700 and a dirty top of 0, 1688 / 812 = 2, so painting
    // starts at index 2, whose y is -64.
    const int first = int(std::max<qint64>(0, (top + dirty.top() - Gap) / step));
    for (int i = first; i < m_pages; ++i) {
        const qint64 y = qint64(i) * step + Gap - top;
        if (y > dirty.bottom())
            break;
        const QRect paper(x, int(y), page.width(), page.height());
        painter.fillRect(paper.translated(3, 3), palette().color(QPalette::Shadow));
        painter.fillRect(paper, Qt::white);
        painter.save();
        // The clip is set in view coordinates, before the painter moves to the page's corner and
        // scales to points. Saving and restoring keeps one page's transform from adding to the
        // next.
        painter.setClipRect(paper);
        painter.translate(paper.topLeft());
        painter.scale(m_zoom, m_zoom);
        m_paint(painter, i, QRectF(QPointF(0, 0), m_paper));
        painter.restore();
    }
}

} // namespace reports::engine
