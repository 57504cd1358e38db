// The Find window under a real X server and window manager, driven by real key presses
// (xdotool through the XTEST extension): Ctrl+F, typing, Down, Enter, Esc.

#include "../desktop/XSession.h"
#include "FindFixture.h"
#include "ScriptedPrompts.h"
#include "app/FrmMain.h"
#include "app/Startup.h"
#include "find/FindService.h"
#include "items/FrmFind.h"
#include "items/FrmMediaList.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>

namespace {

XSession* g_x = nullptr;

// Runs xdotool on the session's display while the windows go on answering events.
bool xdotool(const QStringList& args)
{
    QProcess p;
    p.start("xdotool", args);
    if (!p.waitForStarted(5000))
        return false;
    while (!p.waitForFinished(10))
        QCoreApplication::processEvents();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Gives the window the keyboard as a click on it would, through the window manager.
bool focus(QWidget* w)
{
    const QString id = QString::number(w->winId());
    return xdotool({"windowactivate", "--sync", id}) && QTest::qWaitForWindowActive(w);
}

bool keys(const QStringList& names) { return xdotool(QStringList{"key", "--delay", "60"} + names); }

toolkit::Form* loaded(const char* name) { return toolkit::Forms::loaded(name); }

} // namespace

class TestFindKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!g_x->ready())
            QSKIP(qPrintable(g_x->skipReason()));
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("xdotool is not installed");
    }
    void typeDownEnterEsc();
};

void TestFindKeys::typeDownEnterEsc()
{
    FindFixture f;
    ScriptedPrompts prompts;
    app::CatalogDb->close();
    app::RegisterAllForms();
    auto* main = qobject_cast<app::FrmMain*>(toolkit::Forms::get("FrmMain"));
    main->showForm();
    QVERIFY(focus(main));

    QVERIFY(keys({"ctrl+f"}));
    QTRY_VERIFY(loaded("frmFind") && loaded("frmFind")->isVisible());
    auto* w = qobject_cast<items::FrmFind*>(loaded("frmFind"));
    QVERIFY(focus(w));
    QVERIFY(xdotool({"type", "--delay", "40", "dune"}));
    QTRY_COMPARE(w->lstFound()->model()->rowCount(), 5);
    if (const QString dir = qEnvironmentVariable("KESTROVA_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QTest::qWait(500); // painted
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).copy(
                    w->frameGeometry().adjusted(-1, -1, 1, 1)).save(QDir(dir).filePath("find-window.png")));
    }
    QVERIFY(xdotool({"type", "--delay", "40", " lyn"}));
    QTRY_COMPARE(w->lstFound()->model()->rowCount(), 1);
    QVERIFY(keys({"Down", "Return"}));

    QTRY_VERIFY(loaded("frmMovie") && loaded("frmMovie")->isVisible());
    toolkit::Form* editor = loaded("frmMovie");
    QCOMPARE(editor->findChild<QLineEdit*>("txtName")->text(), QString("Dune"));
    QCOMPARE(app::CurrentItemId, f.id("Movie:Dune"));
    QVERIFY(!loaded("frmFind"));

    // Esc is the editor's Cancel: back to the media list the item belongs to
    QVERIFY(focus(editor));
    QVERIFY(keys({"Escape"}));
    auto* list = qobject_cast<items::FrmMediaList*>(loaded("frmMediaList"));
    QTRY_VERIFY(list && list->isVisible());
    QCOMPARE(list->windowTitle(), QString("Videos"));
    QCOMPARE(list->lstMedia()->text(), QString("Dune"));

    // Ctrl+F in the media list; the text is still there; Esc closes and the list is back
    QVERIFY(focus(list));
    QVERIFY(keys({"ctrl+f"}));
    QTRY_VERIFY(loaded("frmFind") && loaded("frmFind")->isVisible());
    w = qobject_cast<items::FrmFind*>(loaded("frmFind"));
    QCOMPARE(w->txtFind()->text(), QString("dune lyn"));
    QVERIFY(focus(w));
    QVERIFY(keys({"Escape"}));
    QTRY_VERIFY(!loaded("frmFind"));
    QTRY_VERIFY(list->isVisible());

    if (const QString dir = qEnvironmentVariable("KESTROVA_SCREENSHOT_DIR"); !dir.isEmpty()) {
        // how other scripts look in the list, for the eye; no key presses are checked here
        list->showChild(toolkit::Forms::get("frmFind"));
        w = qobject_cast<items::FrmFind*>(loaded("frmFind"));
        for (const char* text : {"春樹", "محفوظ", "e"}) {
            w->txtFind()->setText(QString::fromUtf8(text));
            QTRY_VERIFY(w->lstFound()->model()->rowCount() > 0);
            QTest::qWait(500);
            QGuiApplication::primaryScreen()
                ->grabWindow(0)
                .copy(w->frameGeometry().adjusted(-1, -1, 1, 1))
                .save(QDir(dir).filePath(QString("find-window-%1.png")
                                             .arg(w->lstFound()->model()->rowCount())));
        }
    }

    toolkit::Forms::destroyAllQuietly();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    find::FindService::dropAll();
}

int main(int argc, char** argv)
{
    XSession x;
    g_x = &x;
    if (x.start(1280, 1024)) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", x.display().toLocal8Bit());
    }
    int rc = 0;
    {
        QApplication app(argc, argv);
        TestFindKeys test;
        rc = QTest::qExec(&test, argc, argv);
    }
    x.stop();
    return rc;
}

#include "tst_findkeys.moc"
