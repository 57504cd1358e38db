// The report preview as a keyboard and screen reader user meets it, at the smallest screen the
// program supports.

#include "TestCatalog.h"

#include "reports/engine/ReportControl.h"
#include "reports/engine/ReportPreview.h"

#include <QAccessible>
#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

using namespace reports::engine;

namespace {

// A preview of a report of several pages, over a window standing in for the media list.
struct PreviewFixture {
    // Members are destroyed in reverse order after the destructor's body, so the control goes
    // before its parent window and the catalogue goes last.
    TestCatalog catalog;
    QWidget owner;
    ReportControl control;
    ReportPreview* preview = nullptr;

    // The control is fully set up before run(), and lastPreview() is read after it. The cast
    // leaves preview null when no ReportPreview came of the run, so each test checks it before
    // use.
    PreviewFixture()
    {
        copyDataFiles(catalog.dir());
        const int type = catalog.addMediaType("Paperbacks", app::BookTypeId);
        // The number is padded to three digits, so 7 becomes "Book 007": names sort in number
        // order, and "Book 001" is not part of another name.
        for (int i = 1; i <= 40; ++i)
            catalog.insert("Book", {{"MediaID", type}, {"Name", QString("Book %1").arg(i, 3, 10, QChar('0'))}});
        owner.show();
        control.setParentWidget(&owner);
        control.setShowProgress(false);
        control.setReportFileName("rptBook2.rpt");
        control.setDestination(ToWindow);
        control.setSelectionFormula("");
        control.run();
        preview = qobject_cast<ReportPreview*>(control.lastPreview());
    }
    ~PreviewFixture()
    {
        if (preview)
            preview->close();
        // Objects given to deleteLater() otherwise wait for the event loop. Sending their events
        // here frees them while the owner, the control and the catalogue still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void toolbarFitsAt800x600_data();
    void toolbarFitsAt800x600();
    void pageTextInReadingOrder();
    void toolbarInTabOrder();
    void printAndExportStartInOneFolder_data();
    void printAndExportStartInOneFolder();
};

void TestPreview::toolbarFitsAt800x600_data()
{
    QTest::addColumn<double>("fontScale");
    QTest::newRow("default font") << 1.0;
    // a desktop with a larger font: one row no longer holds every action
    QTest::newRow("large font") << 1.5;
}

void TestPreview::toolbarFitsAt800x600()
{
    QFETCH(double, fontScale);
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPointSizeF(font.pointSizeF() * fontScale);
    // The font is set before the fixture is built, so the preview lays itself out with it from the
    // start.
    QApplication::setFont(font);
    // Declared before the fixture, the guard runs after the preview is gone, and also when a
    // QVERIFY returns early, so the next row starts from the usual font.
    auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
    PreviewFixture f;
    QVERIFY(f.preview);
    f.preview->resize(800, 600);
    // Layout after a resize is done by events, so they are run before any geometry is read.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    if (const QString dir = qEnvironmentVariable("KESTROVA_SCREENSHOT_DIR"); !dir.isEmpty())
        f.preview->grab().save(QString("%1/preview-800x600-%2.png").arg(dir).arg(fontScale));
    const auto bars = f.preview->findChildren<QToolBar*>();
    QVERIFY(!bars.isEmpty());
    for (QToolBar* bar : bars) {
        // right() is left + width - 1: a bar that fills the window from 0 ends at 799 and passes,
        // one pixel more fails.
        QVERIFY(bar->geometry().right() < f.preview->width());
        // Qt gives this name to the button that opens the actions a tool bar has no room for. It
        // may be missing or hidden, but not showing.
        auto* extension = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
        QVERIFY2(!extension || !extension->isVisible(), "the toolbar overflows");
        for (QAction* a : bar->actions()) {
            if (a->isSeparator())
                continue;
            QWidget* w = bar->widgetForAction(a);
            QVERIFY2(w && w->isVisible(), qPrintable(a->objectName() + " is out of reach"));
        }
    }
}

void TestPreview::pageTextInReadingOrder()
{
    // Switched on by hand before the preview is built, because no screen reader is there to do it.
    QAccessible::setActive(true);
    PreviewFixture f;
    QVERIFY(f.preview);
    QWidget* view = f.preview->findChild<QWidget*>("previewReport");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Document);
    const int pages = f.preview->pageCount();
    // With more than two pages, page 2 and the last page are different ones in the steps below.
    QVERIFY(pages > 2);
    QCOMPARE(iface->text(QAccessible::Name), QString("Page 1 of %1").arg(pages));
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    const QString first = text->text(0, text->characterCount());
    const QStringList lines = first.split('\n');
    // value() gives an empty string past the end, so a page with too few lines fails the
    // comparison instead of stopping the program.
    QCOMPARE(lines.value(0), QString("Book Detail"));
    QCOMPARE(lines.value(1), QString("All records"));
    QCOMPARE(lines.value(2), QString("Book 001"));
    // a line reads left to right: a label, then its value on the same line
    const auto withLabel = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
        return l.contains("Hard cover:");
    });
    QVERIFY2(withLabel != lines.end(), qPrintable(first));
    QVERIFY2(withLabel->indexOf("Hard cover: No") >= 0, qPrintable(*withLabel));
    // indexOf() gives -1 for a missing text, so this fails too when "Book 002" is not on the page
    // at all.
    QVERIFY(first.indexOf("Book 002") > first.indexOf("Book 001"));

    // The interfaces fetched on page 1 are used again after each page change: they have to
    // describe the page now shown.
    f.preview->findChild<QAction*>("actNextPage")->trigger();
    QCOMPARE(iface->text(QAccessible::Name), QString("Page 2 of %1").arg(pages));
    const QString second = text->text(0, text->characterCount());
    QVERIFY(!second.contains("Book 001"));
    QVERIFY(second.contains(QRegularExpression("Book 0\\d\\d")));

    f.preview->findChild<QAction*>("actLastPage")->trigger();
    // One arg() fills both places of %1: with 5 pages the text is "Page 5 of 5".
    QCOMPARE(iface->text(QAccessible::Name), QString("Page %1 of %1").arg(pages));
    QVERIFY(text->characterCount() > 0);
}

void TestPreview::toolbarInTabOrder()
{
    PreviewFixture f;
    QVERIFY(f.preview);
    QApplication::setActiveWindow(f.preview);
    // focusWidget() is null while no window of the program is active, so the loop below needs this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(f.preview));
    QSet<QString> reached;
    // Forty Tabs are well over the eleven actions looked for, and going round again adds nothing
    // to a set. The preview stays on page 1, so the buttons for the first and previous page must
    // take the focus there as well.
    for (int i = 0; i < 40; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (auto* button = qobject_cast<QToolButton*>(focus))
            if (button->defaultAction())
                reached << button->defaultAction()->objectName();

        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (const char* name : {"actFirstPage", "actPreviousPage", "actNextPage", "actLastPage",
                             "actZoomIn", "actZoomOut", "actFitWidth", "actFitPage", "actPrint",
                             "actExportPdf", "actClose"})
        QVERIFY2(reached.contains(name), qPrintable(QStringList(reached.values()).join(' ')));
}

void TestPreview::printAndExportStartInOneFolder_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("field"); // the dialog's box of the file name
    QTest::newRow("Print, to a file") << "actPrint" << "filename";
    QTest::newRow("Export PDF") << "actExportPdf" << "fileNameEdit";
}

// Both dialogs offer the report's file in the working directory (the data directory of an
// installed program), not one in the home folder and the other there.
void TestPreview::printAndExportStartInOneFolder()
{
    QFETCH(QString, action);
    QFETCH(QString, field);
    PreviewFixture f;
    QVERIFY(f.preview);
    QString offered, folder;
    bool seen = false;
    // The timer is set before trigger(), which does not return while the modal dialog runs its own
    // event loop; the lambda runs inside that loop.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // The dialog may not be up yet when the timer fires, so the condition asks again on each
        // try. A failure leaves only this lambda, with seen still false for the check below.
        QTRY_VERIFY(dialog = QApplication::activeModalWidget());
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            folder = files->directory().absolutePath();
            // The file dialog's box can hold a bare name, which is joined to its folder;
            // filePath() returns an absolute name unchanged.
            offered = QDir(folder).filePath(files->findChild<QLineEdit*>(field)->text());
        } else if (auto* box = dialog->findChild<QLineEdit*>(field)) {
            offered = QDir::fromNativeSeparators(box->text());
        }
        seen = true;
        // Rejecting ends the dialog's loop, so trigger() returns and no file is written.
        static_cast<QDialog*>(dialog)->reject();
    });
    f.preview->findChild<QAction*>(action)->trigger();
    QVERIFY(seen);
    QCOMPARE(offered, QDir::current().absoluteFilePath("Book Detail.pdf"));
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
