#include "reports/engine/ReportPreview.h"

#include "reports/engine/PagePainter.h"
#include "reports/engine/ReportControl.h"
#include "reports/engine/ReportFile.h"

#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace reports::engine {

void writePdf(const PagedReport& shape, const QString& title, const QString& path,
              const std::function<void(const PageSink&)>& produce)
{
    if (path.isEmpty())
        throw ReportError("The PDF file cannot be written: no file name was given.");
    ReportFile file(path, "PDF file", path);
    file.open();
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator("Kestrova");
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        QPainter painter;
        if (!painter.begin(&writer))
            throw ReportError(QString("The PDF file \"%1\" cannot be written.").arg(path));
        PagePainter pages(shape);
        produce([&](const Page& page, int index) { pages.paintNext(painter, writer, page, index); });
        painter.end();
    }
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

ReportPreview::ReportPreview(std::shared_ptr<const PagedReport> report, const QString& title,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), m_report(std::move(report)),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_title(title)
{
    setObjectName("ReportPreview");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title + tr(" - Preview"));
    m_printer->setDocName(title);
    m_printer->setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);

    auto* bar = new QToolBar(this);
    bar->setObjectName("tbPreview");
    auto action = [this, bar](const char* name, const QString& text, QKeySequence key,
                              void (ReportPreview::*slot)()) {
        QAction* a = bar->addAction(text);
        a->setObjectName(name);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    action("actFirstPage", tr("&First"), QKeySequence(Qt::CTRL | Qt::Key_Home),
           &ReportPreview::firstPage);
    action("actPreviousPage", tr("&Previous"), QKeySequence(Qt::Key_PageUp),
           &ReportPreview::previousPage);
    m_page = new QSpinBox(bar);
    m_page->setObjectName("spnPage");
    m_page->setAccessibleName(tr("Page"));
    bar->addWidget(m_page);
    m_pageCount = new QLabel(bar);
    m_pageCount->setObjectName("lblPageCount");
    bar->addWidget(m_pageCount);
    action("actNextPage", tr("&Next"), QKeySequence(Qt::Key_PageDown), &ReportPreview::nextPage);
    action("actLastPage", tr("&Last"), QKeySequence(Qt::CTRL | Qt::Key_End),
           &ReportPreview::lastPage);
    bar->addSeparator();
    action("actZoomIn", tr("Zoom &In"), QKeySequence::ZoomIn, &ReportPreview::zoomIn);
    action("actZoomOut", tr("Zoom &Out"), QKeySequence::ZoomOut, &ReportPreview::zoomOut);
    action("actFitWidth", tr("Fit &Width"), QKeySequence(Qt::CTRL | Qt::Key_W),
           &ReportPreview::fitWidth);
    action("actFitPage", tr("Whole P&age"), QKeySequence(Qt::CTRL | Qt::Key_0),
           &ReportPreview::fitPage);
    bar->addSeparator();
    action("actPrint", tr("P&rint..."), QKeySequence::Print, &ReportPreview::print);
    action("actExportPdf", tr("E&xport PDF..."), QKeySequence(Qt::CTRL | Qt::Key_E),
           &ReportPreview::exportPdfAs);
    QAction* closeAction = bar->addAction(tr("&Close"));
    closeAction->setObjectName("actClose");
    closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeAction, &QAction::triggered, this, &QWidget::close);

    m_view = new QPrintPreviewWidget(m_printer.get(), this);
    m_view->setObjectName("previewReport");
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintRequested);
    connect(m_view, &QPrintPreviewWidget::previewChanged, this,
            &ReportPreview::updatePageControls);
    connect(m_page, &QSpinBox::valueChanged, this, [this](int p) {
        if (p != m_view->currentPage())
            m_view->setCurrentPage(p);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_view, 1);
    m_status = new QLabel(this);
    m_status->setObjectName("lblStatus");
    m_status->setWordWrap(true);
    m_status->setContentsMargins(6, 3, 6, 3);
    m_status->hide();
    layout->addWidget(m_status);

    m_view->updatePreview();
    m_view->fitToWidth();
    updatePageControls();
    QSize size(900, 1000);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
    m_view->setFocus();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::setStatus(const QString& text)
{
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

QString ReportPreview::status() const { return m_status->text(); }

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReportPreview::paintRequested(QPrinter* printer) const { printTo(*printer); }

void ReportPreview::printTo(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(
            QString("The printer \"%1\" cannot be used.").arg(printer.printerName()));
    PagePainter(*m_report).paint(painter, printer);
    painter.end();
}

void ReportPreview::updatePageControls()
{
    const int count = m_view->pageCount();
    m_page->blockSignals(true);
    m_page->setRange(count > 0 ? 1 : 0, count);
    m_page->setValue(m_view->currentPage());
    m_page->blockSignals(false);
    m_pageCount->setText(tr(" of %1 ").arg(count));
}

int ReportPreview::pageCount() const { return m_view->pageCount(); }
int ReportPreview::currentPage() const { return m_view->currentPage(); }

void ReportPreview::setCurrentPage(int page)
{
    m_view->setCurrentPage(page);
    updatePageControls();
}

void ReportPreview::firstPage() { setCurrentPage(1); }
void ReportPreview::previousPage() { setCurrentPage(std::max(1, currentPage() - 1)); }
void ReportPreview::nextPage() { setCurrentPage(std::min(pageCount(), currentPage() + 1)); }
void ReportPreview::lastPage() { setCurrentPage(pageCount()); }
void ReportPreview::zoomIn() { m_view->zoomIn(); }
void ReportPreview::zoomOut() { m_view->zoomOut(); }
void ReportPreview::fitWidth() { m_view->fitToWidth(); }
void ReportPreview::fitPage() { m_view->fitInView(); }

void ReportPreview::exportPdf(const QString& path) const { writePdf(*m_report, m_title, path); }

void ReportPreview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_title);
    printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        printTo(printer);
    } catch (const ReportError& e) {
        QMessageBox::warning(this, windowTitle(), e.text());
    }
}

void ReportPreview::exportPdfAs()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export PDF"), m_title + ".pdf",
                                                      tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    try {
        exportPdf(path);
    } catch (const ReportError& e) {
        QMessageBox::warning(this, windowTitle(), e.text());
    }
}

} // namespace reports::engine
