#include "reports/engine/ReportPreview.h"

#include "desktop/WindowPlacement.h"
#include "reports/engine/PagePainter.h"
#include "reports/engine/PdfWriter.h"
#include "reports/engine/ReportControl.h"
#include "reports/engine/ReportFile.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace reports::engine {

namespace {

// The page view as a screen reader reads it: a document named "Page 2 of 7" whose text is that
// page's text, through Qt's text interface (which the AT-SPI bridge serves as the text of the
// object). Read-only: no caret, no selection.
class PageViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    PageViewAccessible(QWidget* view, const ReportPreview* preview)
        : QAccessibleWidget(view, QAccessible::Document), m_preview(preview)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return pageText();
        return QAccessibleWidget::text(t);
    }

    QString text(int start, int end) const override { return pageText().mid(start, end - start); }
    int characterCount() const override { return int(pageText().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    QString pageText() const
    {
        return m_preview ? m_preview->pageText(m_preview->currentPage()) : QString();
    }
    QPointer<const ReportPreview> m_preview;
};

QAccessibleInterface* pageViewFactory(const QString&, QObject* object)
{
    auto* view = qobject_cast<QPrintPreviewWidget*>(object);
    if (!view)
        return nullptr;
    if (auto* preview = qobject_cast<const ReportPreview*>(view->parentWidget()))
        return new PageViewAccessible(view, preview);
    return nullptr;
}

} // namespace

ReportPreview::ReportPreview(std::shared_ptr<const PagedReport> report, const QString& title,
                             QWidget* parent)
    // a dialog of the window it was run from, so it stays over that window, with the buttons
    // of an ordinary window
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_report(std::move(report)),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_title(title)
{
    setObjectName("ReportPreview");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title + tr(" - Preview"));
    m_printer->setDocName(title);
    m_printer->setPageMargins(PaperMargins, QPageLayout::Millimeter);

    auto* bar = new QToolBar(this);
    bar->setObjectName("tbPreview");
    // printing and export go on a bar of their own, which moves under the first on a narrow
    // screen, so that no action hides behind the toolbar's overflow arrow
    m_outputBar = new QToolBar(this);
    m_outputBar->setObjectName("tbOutput");
    m_navigationBar = bar;
    auto action = [this, &bar](const char* name, const QString& text, QKeySequence key,
                               void (ReportPreview::*slot)()) {
        QAction* a = bar->addAction(text);
        a->setObjectName(name);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        // tool buttons take no focus by default: Tab must reach them without a mouse
        bar->widgetForAction(a)->setFocusPolicy(Qt::TabFocus);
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
    bar = m_outputBar;
    action("actPrint", tr("P&rint..."), QKeySequence::Print, &ReportPreview::print);
    action("actExportPdf", tr("E&xport PDF..."), QKeySequence(Qt::CTRL | Qt::Key_E),
           &ReportPreview::exportPdfAs);
    QAction* closeAction = bar->addAction(tr("&Close"));
    closeAction->setObjectName("actClose");
    closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    bar->widgetForAction(closeAction)->setFocusPolicy(Qt::TabFocus);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);

    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pageViewFactory);
        return true;
    }();
    (void)factoryInstalled;
    m_view = new QPrintPreviewWidget(m_printer.get(), this);
    m_view->setObjectName("previewReport");
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintRequested);
    connect(m_view, &QPrintPreviewWidget::previewChanged, this,
            &ReportPreview::updatePageControls);
    connect(m_page, &QSpinBox::valueChanged, this, [this](int p) {
        if (p != m_view->currentPage())
            m_view->setCurrentPage(p);
    });

    m_bars = new QGridLayout;
    m_bars->setContentsMargins(0, 0, 0, 0);
    m_bars->setSpacing(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(m_bars);
    layout->addWidget(m_view, 1);
    m_status = new QLabel(this);
    m_status->setObjectName("lblStatus");
    m_status->setWordWrap(true);
    m_status->setContentsMargins(6, 3, 6, 3);
    m_status->hide();
    layout->addWidget(m_status);
    arrangeToolbars();

    m_view->updatePreview();
    m_view->fitToWidth();
    updatePageControls();
    QSize size(900, 1000);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
    desktop::centreFrameOnScreen(this);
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

void ReportPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeToolbars();
}

void ReportPreview::showEvent(QShowEvent* event)
{
    // the bars know their final size only once polished
    arrangeToolbars();
    QWidget::showEvent(event);
}

void ReportPreview::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        arrangeToolbars();
}

void ReportPreview::arrangeToolbars()
{
    const bool oneRow = width() >= m_navigationBar->sizeHint().width()
                                       + m_outputBar->sizeHint().width();
    if (m_bars->count() == 2 && oneRow == m_oneRow)
        return;
    m_oneRow = oneRow;
    m_bars->removeWidget(m_navigationBar);
    m_bars->removeWidget(m_outputBar);
    m_bars->addWidget(m_navigationBar, 0, 0);
    m_bars->addWidget(m_outputBar, oneRow ? 0 : 1, oneRow ? 1 : 0);
    m_bars->setColumnStretch(0, oneRow ? 0 : 1);
    m_bars->setColumnStretch(1, oneRow ? 1 : 0);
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
    const QString name = tr("Page %1 of %2").arg(m_view->currentPage()).arg(count);
    if (name != m_view->accessibleName()) {
        m_view->setAccessibleName(name); // tells a screen reader of the new name itself
        QAccessibleTextUpdateEvent update(m_view, 0, QString(), pageText(m_view->currentPage()));
        QAccessible::updateAccessibility(&update);
    }
}

QString ReportPreview::pageText(int page) const
{
    if (page < 1 || page > int(m_report->pages.size()))
        return {};
    QStringList lines;
    for (const PrintedLine& line : m_report->pages[size_t(page - 1)].lines) {
        std::vector<const TextItem*> texts;
        for (const TextItem& t : line.texts)
            if (!t.text.trimmed().isEmpty())
                texts.push_back(&t);
        if (texts.empty())
            continue;
        std::stable_sort(texts.begin(), texts.end(),
                         [](const TextItem* a, const TextItem* b) { return a->column < b->column; });
        QStringList words;
        for (const TextItem* t : texts)
            words << t->text.trimmed();
        lines << words.join(' ');
    }
    return lines.join('\n');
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
    printer.setPageMargins(PaperMargins, QPageLayout::Millimeter);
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
