#pragma once

#include "reports/engine/PageModel.h"
#include "reports/engine/PdfFile.h"

#include <QWidget>
#include <functional>
#include <memory>

class QKeyEvent;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QSpinBox;
class QGridLayout;
class QResizeEvent;
class QShowEvent;
class QToolBar;

namespace reports::engine {

// The preview window of a report: its pages as they print, with page navigation, zoom,
// printing and export to PDF. Shown modeless and deleted when closed; it keeps its own copy of
// the laid-out pages, so it stays usable after the run that made it has returned.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    ReportPreview(std::shared_ptr<const PagedReport> report, const QString& title,
                  QWidget* parent = nullptr);
    ~ReportPreview() override;

    int pageCount() const;
    int currentPage() const; // 1-based
    void setCurrentPage(int page);
    // Throws ReportError when the file cannot be written.
    void exportPdf(const QString& path) const;
    void printTo(QPrinter& printer) const;
    const PagedReport& report() const { return *m_report; }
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
    void paintRequested(QPrinter* printer) const;
    void updatePageControls();
    void arrangeToolbars();

    std::shared_ptr<const PagedReport> m_report;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget* m_view = nullptr;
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
