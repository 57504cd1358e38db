#pragma once

#include "reports/engine/PageModel.h"
#include "reports/engine/PdfFile.h"

#include <QWidget>
#include <functional>
#include <memory>

class QKeyEvent;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTimer;
class QGridLayout;
class QResizeEvent;
class QShowEvent;
class QToolBar;

namespace reports::engine {

class PagePainter;
class PageStream;
class PageView;

// The preview window of a report: its pages as they print, with page navigation, zoom,
// printing and export to PDF. Shown modeless and deleted when closed. It owns the pages of the
// run that made it, laid out as they are shown, so it stays usable after that run has returned
// and holds no more than the pages on screen; while the pages are still being counted it
// answers the user (scrolling, Cancel, Esc).
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    ReportPreview(std::unique_ptr<PageStream> pages, const QString& title,
                  QWidget* parent = nullptr);
    ~ReportPreview() override;

    // The pages shown: 0 while they are being counted.
    int pageCount() const;
    int currentPage() const; // 1-based
    void setCurrentPage(int page);
    bool counted() const;
    // Counts the rest of the pages at once (for scripts and tests), as the window would.
    void finishCounting();
    // How long each slice of the count may take before the window answers again.
    void setCountSlice(int milliseconds) { m_slice = milliseconds; }
    // Throws ReportError when the file cannot be written.
    void exportPdf(const QString& path) const;
    void printTo(QPrinter& printer) const;
    // The page (1-based) as laid out for the screen and paper.
    const Page& page(int page) const;
    // The text of a page (1-based) in reading order: its lines from the top, each line's texts
    // from the left, blank lines left out. What the page view tells a screen reader.
    QString pageText(int page) const;
    // A line under the pages (hidden while empty), for what the user should know about them.
    void setStatus(const QString& text);
    QString status() const;

public slots:
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitPage();
    void print();
    void exportPdfAs();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void countSome();
    void countingDone(const QString& failure);
    void updatePageControls();
    void arrangeToolbars();

    std::unique_ptr<PageStream> m_pages;
    std::unique_ptr<PagePainter> m_painter;
    PageView* m_view = nullptr;
    QTimer* m_counting = nullptr;
    int m_slice = 40;
    QPushButton* m_cancel = nullptr;
    QList<QAction*> m_needPages; // printing and export wait for the count
    QSpinBox* m_page = nullptr;
    QToolBar* m_navigationBar = nullptr;
    QToolBar* m_outputBar = nullptr;
    QGridLayout* m_bars = nullptr;
    bool m_oneRow = true;
    QLabel* m_pageCount = nullptr;
    QLabel* m_status = nullptr;
    QString m_title;
};

} // namespace reports::engine
