#pragma once

#include "reports/engine/PageModel.h"

#include <QWidget>
#include <functional>
#include <memory>

class QKeyEvent;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QSpinBox;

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

private:
    void paintRequested(QPrinter* printer) const;
    void updatePageControls();

    std::shared_ptr<const PagedReport> m_report;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget* m_view = nullptr;
    QSpinBox* m_page = nullptr;
    QLabel* m_pageCount = nullptr;
    QLabel* m_status = nullptr;
    QString m_title;
};

// Writes the pages as a PDF file that replaces the previous one only once it is complete.
void writePdf(const PagedReport& report, const QString& title, const QString& path,
              const std::function<void(int)>& progress = {});
// The same for pages that produce hands to its sink one at a time; shape gives the grid's size.
void writePdf(const PagedReport& shape, const QString& title, const QString& path,
              const std::function<void(const PageSink&)>& produce);

} // namespace reports::engine
