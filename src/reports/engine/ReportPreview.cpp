/*
 * Shows the pages of a report in a window and lets the user print them or export them as PDF. The
 * pages come from a PageStream, which has to be counted first: a timer counts them in slices while
 * the window stays usable, and countingDone() then either opens the pages and the output actions
 * or shows the failure. The view asks for a page when it draws one, and updatePageControls() keeps
 * the spin box, the labels and the screen reader's name in step with it. Paper output goes through
 * the same PDF writer as the export. Page numbers start at 1 in the window and at 0 in the stream.
 */
#include "reports/engine/ReportPreview.h"

#include "desktop/Accessibility.h"
#include "desktop/WindowPlacement.h"
#include "reports/engine/PagePainter.h"
#include "reports/engine/PageStream.h"
#include "reports/engine/PageView.h"
#include "reports/engine/PdfWriter.h"
#include "reports/engine/PrintJob.h"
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
#include <QLineEdit>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace reports::engine {

namespace {

// The page view as a screen reader reads it: a document named "Page 2 of 7" whose text is that
// page's text, through Qt's text interface (which the AT-SPI bridge serves as the text of the
// object). Read-only: no caret, no selection.
class PageViewAccessible : public QAccessibleWidget, public desktop::ReadOnlyText {
public:
    PageViewAccessible(QWidget* view, const ReportPreview* preview)
        : QAccessibleWidget(view, QAccessible::Document), m_preview(preview)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The caller gets a bare void pointer, so it must point at the text interface part of this
        // object; with two base classes, a plain this would be the wrong address.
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
        // A reader that asks for the value instead of using the text interface gets the same page
        // text.
        if (t == QAccessible::Value)
            return pageText();
        return QAccessibleWidget::text(t);
    }

    // Qt gives an end offset and mid() wants a length: text(3, 8) reads 5 characters from offset
    // 3.
    QString text(int start, int end) const override { return pageText().mid(start, end - start); }
    int characterCount() const override { return int(pageText().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    // No formatting is reported, so the range is empty and starts and ends at the offset asked
    // for.
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    QString pageText() const
    {
        // The QPointer turns null when the preview is destroyed, so a late question from a screen
        // reader gets an empty text instead of a dangling pointer.
        return m_preview ? m_preview->pageText(m_preview->currentPage()) : QString();
    }
    QPointer<const ReportPreview> m_preview;
};

// Qt offers objects of other kinds here too; a null answer lets it go on to its other factories.
// The view must be a direct child of the preview, since the preview is found through
// parentWidget(). Qt owns the object returned.
QAccessibleInterface* pageViewFactory(const QString&, QObject* object)
{
    auto* view = qobject_cast<PageView*>(object);
    if (!view)
        return nullptr;
    if (auto* preview = qobject_cast<const ReportPreview*>(view->parentWidget()))
        return new PageViewAccessible(view, preview);
    return nullptr;
}

} // namespace

// Takes over pages, which must not be null, as the painter is built from its shape. Members are
// initialised in the order of their declaration, so m_pages has to be declared before m_painter.
ReportPreview::ReportPreview(std::unique_ptr<PageStream> pages, const QString& title,
                             QWidget* parent)
    // a dialog of the window it was run from, so it stays over that window, with the buttons
    // of an ordinary window
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_pages(std::move(pages)), m_painter(std::make_unique<PagePainter>(m_pages->shape())),
      m_title(title)
{
    setObjectName("ReportPreview");
    // Closing deletes the window, so it must be created with new and the pointer not used after a
    // close. The counting timer is a child and goes with it, which is how Cancel ends the
    // counting.
    setAttribute(Qt::WA_DeleteOnClose);
    //: the preview window's title: %1 is the report's title
    setWindowTitle(tr("%1 - Preview").arg(title));

    auto* bar = new QToolBar(this);
    bar->setObjectName("tbPreview");
    // printing and export go on a bar of their own, which moves under the first on a narrow
    // screen, so that no action hides behind the toolbar's overflow arrow
    m_outputBar = new QToolBar(this);
    m_outputBar->setObjectName("tbOutput");
    m_navigationBar = bar;
    // bar is captured by reference: the actions go to whichever toolbar it points at when the
    // lambda is called, so reassigning it further down moves the later ones to the output bar.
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
    // Kept in a list because these two stay disabled until the pages are counted.
    m_needPages << action("actPrint", tr("P&rint..."), QKeySequence::Print, &ReportPreview::print);
    m_needPages << action("actExportPdf", tr("E&xport PDF..."), QKeySequence(Qt::CTRL | Qt::Key_E),
                          &ReportPreview::exportPdfAs);
    // Built by hand because QWidget::close returns a bool and does not fit the slot type that the
    // lambda takes.
    QAction* closeAction = bar->addAction(tr("&Close"));
    closeAction->setObjectName("actClose");
    closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    bar->widgetForAction(closeAction)->setFocusPolicy(Qt::TabFocus);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);

    // A static local is initialised once per process, so opening several previews does not install
    // the factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pageViewFactory);
        return true;
    }();
    (void)factoryInstalled;
    // the screen shows the paper as the printer has it: the printable area at the printer's
    // resolution, scaled down to points
    const QPageLayout paper(QPageSize(QPageSize::A4), QPageLayout::Portrait, PaperMargins,
                            QPageLayout::Millimeter);
    // Drawing is done in dots of 1/1200 inch and scaled by 72 / 1200 = 0.06: the 210 mm of A4 are
    // about 9921 dots and come out as 595 points, the width given to the view.
    constexpr int Dpi = 1200;
    const QRect area = paper.paintRectPixels(Dpi);
    m_view = new PageView(paper.fullRectPoints().size(),
                          [this, area](QPainter& painter, int index, const QRectF&) {
                              // The scale must come first, so that the offset of the printable
                              // area counts in dots; the other way round it would be taken as
                              // points and push the page almost 17 times too far. After both steps
                              // the printable area starts at (0, 0).
                              painter.scale(72.0 / Dpi, 72.0 / Dpi);
                              painter.translate(area.topLeft());
                              m_painter->paintPage(painter, QRectF(QPointF(0, 0), area.size()),
                                                   m_pages->page(index));
                          },
                          this);
    m_view->setObjectName("previewReport");
    connect(m_view, &PageView::currentPageChanged, this, &ReportPreview::updatePageControls);
    // The view and the spin box follow each other. This test, and the blocked signals in
    // updatePageControls(), keep a change from going round in circles.
    connect(m_page, &QSpinBox::valueChanged, this, [this](int p) {
        if (p != m_view->currentPage())
            m_view->setCurrentPage(p);
    });
    m_counting = new QTimer(this);
    // An interval of 0 fires once the waiting window events are handled, so clicks and repaints
    // get their turn between two slices.
    m_counting->setInterval(0);
    connect(m_counting, &QTimer::timeout, this, &ReportPreview::countSome);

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
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName("cmdCancel");
    m_cancel->setToolTip(tr("Stop counting the pages and close the preview"));
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(0, 0, 6, 3);
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_cancel, 0, Qt::AlignRight);
    layout->addLayout(statusRow);
    arrangeToolbars();

    m_view->fitToWidth();
    // A stream that is already counted skips the timer; countingDone() also hides the Cancel
    // button, which has no use then.
    if (m_pages->counted()) {
        countingDone({});
    } else {
        for (QAction* a : m_needPages)
            a->setEnabled(false);
        m_view->setPlaceholder(tr("Counting the pages..."));
        m_pageCount->setText(tr(" of ... "));
        m_counting->start();
    }
    // At most 90 % of the free screen area: with 1280 x 1024 available the limit is 1152 x 922,
    // and the window becomes 900 x 922.
    QSize size(900, 1000);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
    desktop::centreFrameOnScreen(this);
    m_view->setFocus();
}

// Defined here, where PageStream and PagePainter are complete types, as deleting them requires.
ReportPreview::~ReportPreview() = default;

void ReportPreview::setStatus(const QString& text)
{
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

QString ReportPreview::status() const { return m_status->text(); }

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget does not close on Escape as a QDialog does. With a modifier held the key
    // goes on to the base class.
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
    // Both change the size hints of the bars, and so perhaps whether they still fit side by side.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        arrangeToolbars();
}

// Puts the two bars side by side when the window is wide enough for both size hints, otherwise one
// below the other. With hints of 700 and 250, a window 900 wide gets two rows and one 950 wide
// gets a single row.
void ReportPreview::arrangeToolbars()
{
    const bool oneRow = width() >= m_navigationBar->sizeHint().width()
                                       + m_outputBar->sizeHint().width();
    // A count of 2 means that the bars are already in the grid. The first call finds it empty and
    // must go on whatever m_oneRow says; later calls, one for each resize, stop here unless the
    // arrangement changes.
    if (m_bars->count() == 2 && oneRow == m_oneRow)
        return;
    m_oneRow = oneRow;
    // removeWidget() takes a bar out of the layout without deleting it; without this step the grid
    // would hold it twice.
    m_bars->removeWidget(m_navigationBar);
    m_bars->removeWidget(m_outputBar);
    m_bars->addWidget(m_navigationBar, 0, 0);
    m_bars->addWidget(m_outputBar, oneRow ? 0 : 1, oneRow ? 1 : 0);
    // The spare width goes to the last column in use: the output bar's in one row, the shared
    // first column in two rows.
    m_bars->setColumnStretch(0, oneRow ? 0 : 1);
    m_bars->setColumnStretch(1, oneRow ? 1 : 0);
}

// One tick of the timer. While count() returns false the timer keeps running and the next tick
// goes on; when it returns true or throws, countingDone() stops the timer.
void ReportPreview::countSome()
{
    try {
        if (!m_pages->count(m_slice)) {
            const QString counting = tr("Counting the pages: %1 so far...")
                                         .arg(QLocale().toString(m_pages->pageCount()));
            m_view->setPlaceholder(counting);
            m_pageCount->setText(tr(" of ... "));
            setStatus(counting);
            return;
        }
    } catch (const ReportError& e) {
        countingDone(e.text());
        return;
    }
    countingDone({});
}

// Where counting ends, from the timer, from finishCounting() or straight from the constructor. An
// empty failure means success.
void ReportPreview::countingDone(const QString& failure)
{
    m_counting->stop();
    m_cancel->hide();
    // Returns before the actions are enabled, so printing and export stay off after a failure
    // while the window remains open to show the reason.
    if (!failure.isEmpty()) {
        m_view->setPlaceholder(failure);
        setStatus(failure);
        m_pageCount->setText(tr(" of 0 "));
        return;
    }
    for (QAction* a : m_needPages)
        a->setEnabled(true);
    m_view->setPlaceholder({});
    m_view->setPageCount(m_pages->pageCount());
    m_view->setCurrentPage(1);
    // With no warning the text is empty, which also hides the last counting message.
    setStatus(PagePainter::undrawableWarning(m_pages->undrawable()));
    // Called outright, so the range and the labels are right even if the view reports no change of
    // page.
    updatePageControls();
}

// A running timer means that countingDone() has not been reached, so the view does not have its
// page count yet.
bool ReportPreview::counted() const { return m_pages->counted() && !m_counting->isActive(); }

void ReportPreview::finishCounting()
{
    // The timer is stopped after a success and after a failure, so a repeated call does nothing
    // and a failed count is not tried again.
    if (!m_counting->isActive())
        return;
    try {
        // Counts the rest in one call, which blocks the window until it is done; the result is not
        // looked at, as success is taken for granted unless it throws.
        m_pages->count(-1);
    } catch (const ReportError& e) {
        countingDone(e.text());
        return;
    }
    countingDone({});
}

void ReportPreview::printTo(QPrinter& printer) const
{
    if (!m_pages->counted())
        throw ReportError(tr("The report cannot be printed before its pages are counted."));
    // a file chosen in the print dialog and a printer get the same PDF as Export PDF
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // The QPrinter only supplies the file name here; nothing is painted on it.
        exportPdf(printer.outputFileName());
        return;
    }
    // Qt replaces the XXXXXX to make the name unique and deletes the folder with the PDF when
    // spool goes out of scope, so printPdf() must be finished with the file when it returns.
    const QTemporaryDir spool(QDir::temp().filePath("kestrova-print-XXXXXX"));
    if (!spool.isValid())
        throw ReportError(tr("The report for the printer \"%1\" cannot be prepared: no "
                             "temporary folder can be made in %2.")
                              .arg(printer.printerName(),
                                   QDir::toNativeSeparators(QDir::tempPath())));
    const QString pdf = spool.filePath("report.pdf");
    exportPdf(pdf);
    // A copy count below 1 is raised to 1.
    printPdf(printer.printerName(), pdf, m_title, std::max(1, printer.copyCount()));
}

void ReportPreview::updatePageControls()
{
    const int count = m_view->pageCount();
    // setRange() and setValue() would otherwise send valueChanged and turn the view's page from
    // here. Seven pages give the range 1 to 7, no pages give 0 to 0.
    m_page->blockSignals(true);
    m_page->setRange(count > 0 ? 1 : 0, count);
    m_page->setValue(m_view->currentPage());
    m_page->blockSignals(false);
    m_pageCount->setText(tr(" of %1 ").arg(count));
    const QString name = tr("Page %1 of %2").arg(m_view->currentPage()).arg(count);
    // This runs more than once for the same page, for instance from setCurrentPage() and from the
    // view's own signal; the comparison keeps a screen reader from hearing it twice.
    if (name != m_view->accessibleName()) {
        m_view->setAccessibleName(name); // tells a screen reader of the new name itself
        // Reports the new page's text as an update at offset 0, with the old text left empty.
        QAccessibleTextUpdateEvent update(m_view, 0, QString(), pageText(m_view->currentPage()));
        QAccessible::updateAccessibility(&update);
    }
}

// Does not check the range: page must lie between 1 and the number of pages.
const Page& ReportPreview::page(int page) const { return m_pages->page(page - 1); }

// Builds the text from the printed lines, one text line for each that has something on it. A page
// out of range gives an empty text, as happens while the view has no pages yet.
QString ReportPreview::pageText(int page) const
{
    if (page < 1 || page > pageCount())
        return {};
    QStringList lines;
    for (const PrintedLine& line : m_pages->page(page - 1).lines) {
        std::vector<const TextItem*> texts;
        for (const TextItem& t : line.texts)
            if (!t.text.trimmed().isEmpty())
                texts.push_back(&t);
        if (texts.empty())
            continue;
        // Items need not be stored in reading order: "12:30" at column 40 before "Title" at column
        // 5 is read as "Title 12:30". Items at the same column keep their stored order.
        std::stable_sort(texts.begin(), texts.end(),
                         [](const TextItem* a, const TextItem* b) { return a->column < b->column; });
        QStringList words;
        for (const TextItem* t : texts)
            words << t->text.trimmed();
        lines << words.join(' ');
    }
    return lines.join('\n');
}

// The view's count, which is set at the end of counting, not the stream's number that grows
// meanwhile.
int ReportPreview::pageCount() const { return m_view->pageCount(); }
int ReportPreview::currentPage() const { return m_view->currentPage(); }

void ReportPreview::setCurrentPage(int page)
{
    m_view->setCurrentPage(page);
    updatePageControls();
}

void ReportPreview::firstPage() { setCurrentPage(1); }
void ReportPreview::previousPage() { setCurrentPage(std::max(1, currentPage() - 1)); }
// Stops at the last page: on page 7 of 7 the smaller of 7 and 8 is 7.
void ReportPreview::nextPage() { setCurrentPage(std::min(pageCount(), currentPage() + 1)); }
void ReportPreview::lastPage() { setCurrentPage(pageCount()); }
void ReportPreview::zoomIn() { m_view->zoomIn(); }
void ReportPreview::zoomOut() { m_view->zoomOut(); }
void ReportPreview::fitWidth() { m_view->fitToWidth(); }
void ReportPreview::fitPage() { m_view->fitInView(); }

void ReportPreview::exportPdf(const QString& path) const
{
    // Also guards printTo(), whose PDF is written through here.
    if (!m_pages->counted())
        throw ReportError(tr("The PDF file cannot be written before the pages are counted."));
    // writePdf() gets a function instead of the pages: it passes in a sink, and the stream feeds
    // the pages to that.
    writePdf(m_pages->shape(), m_title, path,
             [this](const PageSink& sink) { m_pages->pages(sink); });
}

void ReportPreview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_title);
    printer.setPageMargins(PaperMargins, QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, this);
    // Qt's dialog would offer a file in the home folder: printing to a file starts in the same
    // folder as Export PDF
    if (auto* file = dialog.findChild<QLineEdit*>("filename"))
        file->setText(QDir::toNativeSeparators(defaultReportPath(m_title + ".pdf")));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // printTo() throws its errors; they are shown here because an exception must not leave a slot
    // and pass through Qt's event loop.
    try {
        printTo(printer);
    } catch (const ReportError& e) {
        QMessageBox::warning(this, windowTitle(), e.text());
    }
}

void ReportPreview::exportPdfAs()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export PDF"),
                                                      defaultReportPath(m_title + ".pdf"),
                                                      tr("PDF files (*.pdf)"));
    // An empty path means that the user cancelled the dialog.
    if (path.isEmpty())
        return;
    try {
        exportPdf(path);
    } catch (const ReportError& e) {
        QMessageBox::warning(this, windowTitle(), e.text());
    }
}

} // namespace reports::engine
