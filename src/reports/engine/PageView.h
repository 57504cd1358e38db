#pragma once

#include <QAbstractScrollArea>
#include <QSizeF>
#include <functional>

namespace reports::engine {

// The pages of a report one under the other, as on paper, drawn only where they are seen: the
// view asks for a page when it scrolls into sight, so a report of any length costs the pages
// on screen. Sizes are in points of the paper; zoom is screen pixels per point.
class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Draws the page of this index (from 0) into the paper's rectangle, in the painter's units.
    using PaintPage = std::function<void(QPainter& painter, int index, const QRectF& paper)>;

    PageView(QSizeF paper, PaintPage paint, QWidget* parent = nullptr);

    void setPageCount(int pages);
    int pageCount() const { return m_pages; }
    int currentPage() const; // 1-based, 0 without pages
    void setCurrentPage(int page);
    qreal zoom() const { return m_zoom; }
    void zoomIn();
    void zoomOut();
    void fitToWidth();
    void fitInView();
    // A line of text in the middle of the view while it has no pages to show.
    void setPlaceholder(const QString& text);

signals:
    void currentPageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    enum class Fit { None, Width, Page };
    void setZoom(qreal zoom, Fit fit);
    void updateScrollBars();
    qreal fitWidthZoom() const;
    qreal fitPageZoom() const;
    int pageStep() const; // pixels from one page's top to the next's
    QSize pageSize() const;
    void notePage();

    QSizeF m_paper;
    PaintPage m_paint;
    int m_pages = 0;
    qreal m_zoom = 1;
    Fit m_fit = Fit::Width;
    int m_lastPage = 0;
    QString m_placeholder;
};

} // namespace reports::engine
