/*
 * Drives the real main window against catalogues in temporary folders and checks start-up, list
 * filling, navigation, menus, exit and help. Most tests prepare a TestCatalog, close its
 * connection and call startProgram(), which opens the file again the way a user's start does. The
 * media list window is replaced by an empty form, so only the main window's side of the navigation
 * is seen. Current media, type ids and the open database are globals in app, so forms and shared
 * state are torn down after each test. Prompts are captured by ScriptedPrompts, which has to exist
 * before the program starts.
 */
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "TestCatalog.h"
#include "WindowControls.h"

#include "app/FrmMain.h"
#include "help/SingleViewer.h"
#include "app/Startup.h"
#include "catalog/DatabaseHandle.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using app::FrmMain;

namespace {

// Stands in for the media list window so that the main window's navigation can be seen alone.
class StandIn : public toolkit::Form {
public:
    int activations = 0;

protected:
    void onActivate() override { ++activations; }
};

// The posted deferred deletions are delivered here at once; otherwise forms waiting for
// deleteLater would live on until an event loop ran, possibly inside the next test.
void destroyForms()
{
    toolkit::Forms::destroyAllQuietly();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FrmMain* startProgram()
{
    app::RegisterAllForms();
    toolkit::Forms::registerForm("frmMediaList", [] { return new StandIn; });
    auto* main = qobject_cast<FrmMain*>(toolkit::Forms::get("FrmMain"));
    main->showForm();
    return main;
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty one compare
// as equal.
QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the sqlite3 command-line program, which must be on the PATH, and waits for it to finish, so
// the change is made by another process before the test goes on.
void sqlite(const QString& file, const QString& sql)
{
    QProcess p;
    p.start("sqlite3", {file, sql});
    p.waitForFinished();
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also after a failed check, so
    // a test that returns early leaves no windows or ids to the next one.
    void cleanup() { destroyForms(); app::ResetSharedState(); }
    void firstStartCreatesCatalogue();
    void secondStartKeepsData();
    void listOrderAndSelection();
    void enterOpensLikeDoubleClick();
    void returnRefillsAndReselects();
    void returnFromAboutRefills();
    void menusInOrder();
    void exitClosesCatalogue();
    void startupFailure_data();
    void startupFailure();
    void anotherProgramsChangeShows_data();
    void anotherProgramsChangeShows();
    void ownChangesAndModalWindowsDoNotRefill();
    void helpContentsBeginsWithGettingStartedWhileEmpty_data();
    void helpContentsBeginsWithGettingStartedWhileEmpty();
};

void TestMainWindow::firstStartCreatesCatalogue()
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    ScriptedPrompts prompts;
    FrmMain* main = startProgram();
    QVERIFY(QFile::exists("Media.mdb"));
    QVERIFY(!app::ProgramEnded);
    QCOMPARE(main->windowTitle(), QString("Kestrova"));
    QVERIFY(main->isVisible());
    QCOMPARE(main->lstMedia()->listCount(), 0);
    QCOMPARE(main->lstMedia()->listIndex(), -1);
    // The type ids are zero until a catalogue has supplied them, so non-zero ids show that the new
    // file already holds its three types.
    QVERIFY(app::BookTypeId && app::MovieTypeId && app::MusicTypeId);
    QVERIFY(app::BookListsDirty && app::MovieListsDirty && app::MusicListsDirty);
    // Enter and double-click do nothing on an empty list
    QTest::keyClick(main->lstMedia(), Qt::Key_Return);
    QVERIFY(main->isVisible());
    QVERIFY(!toolkit::Forms::loaded("frmMediaList"));
    QVERIFY(prompts.shown().empty());
    // Torn down here and not left to cleanup(), which runs only after the local temporary folder
    // has been destroyed. The working directory is restored last, before the folder goes.
    destroyForms();
    app::ResetSharedState();
    QDir::setCurrent(old);
}

void TestMainWindow::secondStartKeepsData()
{
    TestCatalog cat;
    cat.addMediaType("Paperbacks", app::BookTypeId);
    // Closed before the bytes are read, so that the snapshot is of a file at rest and the start-up
    // makes its own connection.
    app::CatalogDb->close();
    const QByteArray before = bytes(cat.path());
    ScriptedPrompts prompts;
    FrmMain* main = startProgram();
    QCOMPARE(entries(main->lstMedia()), QStringList({"Paperbacks"}));
    // A byte-for-byte match shows that opening an existing catalogue writes nothing to it.
    QCOMPARE(bytes(cat.path()), before);
}

void TestMainWindow::listOrderAndSelection()
{
    TestCatalog cat;
    cat.addMediaType("Videos", app::MovieTypeId);
    cat.addMediaType("Books", app::BookTypeId);
    cat.addMediaType("CDs", app::MusicTypeId);
    cat.addMediaType("émigré tapes", app::MusicTypeId);
    cat.addMediaType("Ærø", app::BookTypeId);
    app::CatalogDb->close();
    ScriptedPrompts prompts;
    FrmMain* main = startProgram();
    // The order is linguistic, not by code point: "Ærø" sorts under A and "émigré tapes" under E.
    // By code point both would come after "Videos". The rows were added in a different order, so
    // insertion order would fail too.
    QCOMPARE(entries(main->lstMedia()),
             QStringList({"Ærø", "Books", "CDs", "émigré tapes", "Videos"}));
    QCOMPARE(main->lstMedia()->listIndex(), 0);
}

void TestMainWindow::enterOpensLikeDoubleClick()
{
    TestCatalog cat;
    const int books = cat.addMediaType("Books", app::BookTypeId);
    const int cds = cat.addMediaType("CDs", app::MusicTypeId);
    app::CatalogDb->close();
    ScriptedPrompts prompts;
    FrmMain* main = startProgram();
    // Entry 1 is "CDs". Choosing something other than the preselected entry 0 proves that the
    // selection decides what opens.
    main->lstMedia()->setListIndex(1);
    QTest::keyClick(main->lstMedia(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(app::CurrentMediaName, QString("CDs"));
    QCOMPARE(app::CurrentMediaId, cds);
    QCOMPARE(app::CurrentTypeId, app::MusicTypeId);
    auto* list = toolkit::Forms::loaded("frmMediaList");
    QVERIFY(list && list->isVisible());
    QVERIFY(!main->isVisible());

    list->showParent();
    QVERIFY(main->isVisible());
    // visualRect gives viewport coordinates, so the double-click has to go to the viewport and not
    // to the list box itself. Row 0 is "Books" while "CDs" is still the current media, so all
    // three globals must change.
    const QRect r = main->lstMedia()->visualRect(main->lstMedia()->entries()->index(0));
    QTest::mouseDClick(main->lstMedia()->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(app::CurrentMediaName, QString("Books"));
    QCOMPARE(app::CurrentMediaId, books);
    QCOMPARE(app::CurrentTypeId, app::BookTypeId);
    QVERIFY(list->isVisible());
}

void TestMainWindow::returnRefillsAndReselects()
{
    TestCatalog cat;
    cat.addMediaType("Videos", app::MovieTypeId);
    cat.addMediaType("Books", app::BookTypeId);
    app::CatalogDb->close();
    ScriptedPrompts prompts;
    FrmMain* main = startProgram();
    main->lstMedia()->setListIndex(1);
    // Key_Enter is the keypad key; the other tests press Key_Return, and both must open the entry.
    QTest::keyClick(main->lstMedia(), Qt::Key_Enter);
    QCOMPARE(app::CurrentMediaName, QString("Videos"));
    // a media type added while away shows on return, and the selection falls back to the first
    cat.addMediaType("Audio", app::MusicTypeId);
    // "Videos" was selected at index 1. After the refill index 1 is "Books", so index 0 shows that
    // neither the old entry nor the old position is kept on this path.
    toolkit::Forms::loaded("frmMediaList")->showParent();
    QCOMPARE(entries(main->lstMedia()), QStringList({"Audio", "Books", "Videos"}));
    QCOMPARE(main->lstMedia()->listIndex(), 0);
}

// The About box is another window of the program: closing it refills the list too.
void TestMainWindow::returnFromAboutRefills()
{
    TestCatalog cat;
    cat.addMediaType("Videos", app::MovieTypeId);
    cat.addMediaType("Books", app::BookTypeId);
    app::CatalogDb->close();
    ScriptedPrompts prompts;
    FrmMain* main = startProgram();
    main->lstMedia()->setListIndex(1);
    ModalDriver driver;
    // The handler is set up before the action is triggered, because the modal box holds up
    // trigger() until it is closed.
    driver.expect("FrmAbout", [&](QWidget* about) {
        cat.addMediaType("Audio", app::MusicTypeId); // added while the box is up
        ModalDriver::click(about, "cmdOK");
    });
    main->findChild<QAction*>("mnuAbout")->trigger();
    QVERIFY(driver.allHandled());
    QCOMPARE(entries(main->lstMedia()), QStringList({"Audio", "Books", "Videos"}));
    QCOMPARE(main->lstMedia()->listIndex(), 0);
    QVERIFY(main->isVisible());
}

void TestMainWindow::menusInOrder()
{
    TestCatalog cat;
    app::CatalogDb->close();
    ScriptedPrompts prompts;
    FrmMain* main = startProgram();
    QStringList seen;
    for (QAction* a : main->findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            seen << a->objectName() + "=" + a->text();
    for (const char* want : {"mnuRepair=&Repair Database", "mnuExit=E&xit", "mnuNew=&Media Types",
                             "mnuAbout=&About", "mnuContents=&Contents"})
        QVERIFY2(seen.contains(want), want);
}

void TestMainWindow::exitClosesCatalogue()
{
    TestCatalog cat;
    app::CatalogDb->close();
    ScriptedPrompts prompts;
    FrmMain* main = startProgram();
    // With a second window open, exit has to end the whole program and not just close the main
    // window.
    toolkit::Forms::get("frmMediaList")->showForm(); // another window loaded
    QVERIFY(app::CatalogDb->isOpen());
    main->findChild<QAction*>("mnuExit")->trigger();
    QVERIFY(app::ProgramEnded);
    QVERIFY(!app::CatalogDb->isOpen());
    QVERIFY(prompts.shown().empty());
}

void TestMainWindow::startupFailure_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* k : {"zero bytes", "text", "random", "truncated", "foreign sqlite",
                          "directory", "no TableType"})
        QTest::newRow(k) << QString(k);
}

// Each row puts something at the catalogue's path that cannot serve as a catalogue. The start-up
// must then show exactly one message, end the program, and leave the file and its folder as they
// were.
void TestMainWindow::startupFailure()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString file = "Media.mdb";
    // The file is closed when the lambda returns, so the content is on disk before anything reads
    // it.
    auto write = [&](const QByteArray& b) {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(b);
    };
    if (kind == "zero bytes") {
        write({});
    } else if (kind == "text") {
        write("My media list\nBooks: 12\n");
    } else if (kind == "random") {
        QByteArray b(8192, 0);
        // Scrambled but repeatable bytes: the product wraps at 32 bits, is shifted right by 13,
        // and its low eight bits are kept. For i = 0, 1, 2 this gives 0, 187, 119, so the file
        // does not begin like an SQLite database.
        for (int i = 0; i < b.size(); ++i)
            b[i] = char((i * 2654435761u) >> 13);
        write(b);
    } else if (kind == "truncated") {
        catalog::Database::create(file);
        const QByteArray whole = bytes(file);
        QFile::remove(file);
        // 1500 bytes keep the whole 100-byte SQLite header, so the file looks genuine at its start
        // and fails only further in.
        write(whole.left(1500));
    } else if (kind == "foreign sqlite") {
        // A sound SQLite file without the catalogue's tables: opening it as a database works, so
        // the failure must come from looking at its content.
        sqlite(file, "CREATE TABLE notes(x); INSERT INTO notes VALUES ('hi');");
    } else if (kind == "directory") {
        QDir().mkdir(file);
    } else if (kind == "no TableType") {
        catalog::Database::create(file);
        sqlite(file, "DROP TABLE TableType;");
    }
    const QByteArray before = QFileInfo(file).isDir() ? QByteArray() : bytes(file);
    {
        ScriptedPrompts prompts;
        startProgram();
        QVERIFY(app::ProgramEnded);
        QCOMPARE(prompts.messages().size(), 1);
        // Either name will do, since a file that opens but lacks the table may be reported by the
        // table's name.
        QVERIFY2(prompts.messages().front().contains("Media.mdb")
                     || prompts.messages().front().contains("TableType"),
                 qPrintable(prompts.messages().front()));
    }
    if (!QFileInfo(file).isDir())
        QCOMPARE(bytes(file), before);
    // Hidden files count too, so a leftover journal or temporary copy would fail the test.
    // Directories are not counted, hence 0 for the "directory" row and 1 for the others.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             QFileInfo(file).isDir() ? 0 : 1);
    destroyForms();
    app::ResetSharedState();
    QDir::setCurrent(old);
}




// Another program changes the catalogue while the main window is shown: the list follows
// without a visit to another window, on the idle timer or at once when the window is
// activated, and the entry that was selected stays selected.
void TestMainWindow::anotherProgramsChangeShows_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("activate");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("selected");
    // The %1 stays open here and is filled in by the test, because MusicTypeId is known only once
    // a catalogue has been opened.
    const QString add = QString("INSERT INTO MediaType (MediaType, TypeID) VALUES ('Audio', %1)");
    QTest::addRow("the sqlite3 shell adds, while idle")
        << "shell" << false << add << QStringList{"Audio", "Books", "Videos"} << "Videos";
    QTest::addRow("a second connection adds, while idle")
        << "connection" << false << add << QStringList{"Audio", "Books", "Videos"} << "Videos";
    QTest::addRow("the sqlite3 shell adds, then the window is activated")
        << "shell" << true << add << QStringList{"Audio", "Books", "Videos"} << "Videos";
    // The selection must follow the row and not its text: "Videos" is gone from the list, yet the
    // same entry stays selected as "Films".
    QTest::addRow("the selected one is renamed")
        << "shell" << false << "UPDATE MediaType SET MediaType = 'Films' WHERE MediaType = 'Videos'"
        << QStringList{"Books", "Films"} << "Films";
    QTest::addRow("the selected one is removed")
        << "connection" << false << "DELETE FROM MediaType WHERE MediaType = 'Videos'"
        << QStringList{"Books"} << "Books";
}

void TestMainWindow::anotherProgramsChangeShows()
{
    QFETCH(QString, writer);
    QFETCH(bool, activate);
    QFETCH(QString, sql);
    QFETCH(QStringList, after);
    QFETCH(QString, selected);
    TestCatalog cat;
    cat.addMediaType("Videos", app::MovieTypeId);
    cat.addMediaType("Books", app::BookTypeId);
    app::CatalogDb->close();
    ScriptedPrompts prompts;
    FrmMain* main = startProgram();
    main->lstMedia()->setListIndex(1);
    QCOMPARE(main->lstMedia()->text(), QString("Videos"));

    const QString statement = sql.contains("%1") ? sql.arg(app::MusicTypeId) : sql;
    if (writer == "shell") {
        stockShell(cat.path(), statement);
    } else {
        // A second connection in the same process: SQLite's data_version, read on the program's
        // connection, changes only for commits made by other connections, and this one counts as
        // such.
        auto other = catalog::Database::open(cat.path());
        QCOMPARE(sqlite3_exec(other->handle().db(), statement.toUtf8().constData(), nullptr,
                              nullptr, nullptr),
                 SQLITE_OK);
        other->close();
    }
    if (activate) {
        // sendEvent delivers the event before it returns and no event loop runs before the
        // comparison, so the idle timer cannot be what refilled the list.
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(main, &activation);
        QCOMPARE(entries(main->lstMedia()), after); // at once, not on the timer
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(entries(main->lstMedia()), after, 5000);
    }
    QCOMPARE(main->lstMedia()->text(), selected);
    QVERIFY(main->isVisible());
    QVERIFY(prompts.shown().empty());
}

// The program's own saves do not change data_version, and nothing is refilled under a modal
// window (the user is answering it); once it is gone the change shows.
void TestMainWindow::ownChangesAndModalWindowsDoNotRefill()
{
    TestCatalog cat;
    cat.addMediaType("Videos", app::MovieTypeId);
    cat.addMediaType("Books", app::BookTypeId);
    app::CatalogDb->close();
    ScriptedPrompts prompts;
    FrmMain* main = startProgram();
    main->lstMedia()->setListIndex(1);

    cat.addMediaType("Audio", app::MusicTypeId); // through the program's own connection
    // qWait keeps processing events, so the idle timer can fire during these seconds. The list
    // still lacks "Audio" although the row is in the table.
    QTest::qWait(3 * 1000);
    QCOMPARE(entries(main->lstMedia()), QStringList({"Books", "Videos"}));

    QMessageBox box(main);
    box.setWindowModality(Qt::ApplicationModal);
    // show() and not exec(), so that the test keeps control while the box is modal.
    box.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == &box);
    stockShell(cat.path(), "INSERT INTO MediaType (MediaType, TypeID) VALUES ('Comics', " +
                               QString::number(app::BookTypeId) + ")");
    QTest::qWait(3 * 1000);
    QCOMPARE(entries(main->lstMedia()), QStringList({"Books", "Videos"}));
    box.close();
    // One refill reads the whole table, so "Audio", held back until now, appears together with
    // "Comics". "Videos" moves from index 1 to 3 and must stay selected.
    QTRY_COMPARE_WITH_TIMEOUT(entries(main->lstMedia()),
                              QStringList({"Audio", "Books", "Comics", "Videos"}), 5000);
    QCOMPARE(main->lstMedia()->text(), QString("Videos"));
}

void TestMainWindow::helpContentsBeginsWithGettingStartedWhileEmpty_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("request");
    QTest::addRow("no media type yet") << true << "topic getting-started";
    QTest::addRow("with a media type") << false << "contents";
}

// Help, Contents through the real viewer, which finds this test's stand-in for a running viewer
// and hands its request over to it.
void TestMainWindow::helpContentsBeginsWithGettingStartedWhileEmpty()
{
    QFETCH(bool, empty);
    QFETCH(QString, request);
    TestCatalog cat;
    copyDataFiles(cat.dir());
    if (!empty)
        cat.addMediaType("Books", app::BookTypeId);
    app::CatalogDb->close();
    ScriptedPrompts prompts;
    FrmMain* main = startProgram();

    // the socket in a runtime folder of the test's, so that nothing is left in /tmp
    QTemporaryDir runtime;
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    auto restore = qScopeGuard([&] {
        if (oldRuntime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
    });
    help::SingleViewer running(QDir(cat.dir()).absoluteFilePath("media.hlp"));
    QStringList requests;
    // Listening must begin before the menu action is triggered, or there would be no running
    // viewer to take the request.
    QVERIFY(running.listen([&requests](const QString& r) { requests << r; }));
    main->findChild<QAction*>("mnuContents")->trigger();
    // The request arrives through the event loop, so the check polls. Comparing the whole list
    // also requires that exactly one request came.
    QTRY_COMPARE_WITH_TIMEOUT(requests, QStringList{request}, 10000);
    QVERIFY(prompts.shown().empty());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
