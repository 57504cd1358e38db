/*
 * Puts the catalogue in places where files cannot be read or written as usual and checks that the
 * program refuses in words, soon, and without leaving anything behind. The places are a pipe or
 * device under the catalogue's name, a read-only mount, a folder or journal that blocks saving,
 * and a full disk. The tests prepare the place first, then run start-up, repair, the report tool
 * or a save, and compare the text of the engine's error or of the prompt shown. They share the
 * global catalogue connection and the process's working directory and user id, so scope guards put
 * the directory and user id back.
 */
#include "ScriptedPrompts.h"
#include "TestCatalog.h"
#include "Tmpfs.h"

#include "app/RepairCatalog.h"
#include "app/Startup.h"
#include "catalog/Database.h"
#include "catalog/Repair.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns a failure into text the tests can search: the message of an EngineError, or an empty
// string when fn returns normally. An expected error that does not come therefore fails the later
// contains() check. Exceptions of other types pass through.
QString engineText(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const catalog::EngineError& e) {
        return e.text();
    }
    return {};
}

// Works with or without an open catalogue; the pointer is null afterwards either way.
void closeCatalog()
{
    if (app::CatalogDb)
        app::CatalogDb->close();
    app::CatalogDb.reset();
}

// Adds a book with a memo of `size` characters through the catalogue layer.
void addBook(catalog::Database& db, const QString& name, int size)
{
    // The shelf is stored before the book because the book needs its MediaID. After update() the
    // recordset is moved to the row just written, and the id is read from there.
    auto media = db.openRecordset("MediaType");
    media.addNew();
    media.setField("MediaType", name + " shelf");
    media.setField("TypeID", app::BookTypeId);
    media.update();
    media.setBookmark(media.lastModified());
    const int mediaId = media.field("MediaID").toInt();
    auto rs = db.openRecordset("Book");
    rs.addNew();
    rs.setField("MediaID", mediaId);
    rs.setField("Name", name);
    // The size decides how much room the save needs: 10 characters fit beside anything, 200000 do
    // not fit a disk that has been filled.
    rs.setField("Memo", QString(size, QChar('m')));
    rs.update();
}

// What stands at the catalogue's path in place of a regular file.
enum class Special { Fifo, Device, LinkToFifo };

} // namespace

class TestFilesystem : public QObject {
    Q_OBJECT
private slots:
    void specialFilesAreRefusedAtOnce_data();
    void specialFilesAreRefusedAtOnce();
    void firstStartOnAReadOnlyDisk();
    void savingNeedsRoomForTheJournal_data();
    void savingNeedsRoomForTheJournal();
    void aFullDiskIsSaidInWords();
};

void TestFilesystem::specialFilesAreRefusedAtOnce_data()
{
    QTest::addColumn<Special>("special");
    QTest::addColumn<QString>("says");
    QTest::addRow("FIFO") << Special::Fifo << "it is a named pipe (FIFO), not a file";
    QTest::addRow("symlink to a device") << Special::Device << "it is a character device";
    QTest::addRow("symlink to a FIFO") << Special::LinkToFifo
                                       << "it is a named pipe (FIFO), not a file";
}

void TestFilesystem::specialFilesAreRefusedAtOnce()
{
    QFETCH(Special, special);
    QFETCH(QString, says);
    TestCatalog c(false);
    // The name must be free first: mkfifo and symlink both fail when something already has it.
    QVERIFY(QFile::remove(c.path()));
    const QByteArray path = QFile::encodeName(c.path());
    if (special == Special::Fifo)
        QVERIFY(::mkfifo(path.constData(), 0644) == 0);
    // A link to /dev/null gives a character device without the privilege that making a device node
    // needs.
    if (special == Special::Device)
        QVERIFY(::symlink("/dev/null", path.constData()) == 0);
    if (special == Special::LinkToFifo) {
        QVERIFY(::mkfifo(QFile::encodeName(QDir(c.dir()).filePath("pipe")).constData(), 0644) == 0);
        // The target is relative, so it is resolved from the folder of the link and reaches the
        // pipe made one line above.
        QVERIFY(::symlink("pipe", path.constData()) == 0);
    }

    // start-up: no catalogue is made over it, and the open says what it is
    QVERIFY(!app::CreateCatalogIfMissing().isEmpty());
    const QString opened = engineText([] { app::OpenCatalog(); });
    QVERIFY2(opened.contains(says), qPrintable(opened));
    // the repair command
    const QString repaired =
        engineText([&] { catalog::CatalogRepair(c.path(), app::CompactFileName).repair(); });
    QVERIFY2(repaired.contains(says), qPrintable(repaired));
    // --data of kestrova-report, which must end and say so rather than wait on the pipe
    copyDataFiles(c.dir());
    QProcess report;
    report.setWorkingDirectory(c.dir());
    // The relative names are looked up in the working directory set above, so "Media.mdb" is the
    // special file.
    report.start(qEnvironmentVariable("KESTROVA_BIN_DIR") + "/kestrova-report",
                 {"--data", "Media.mdb", "--type", "1", "--out", "out.txt", "rptBook1.rpt"});
    // Opening a pipe for reading can block until somebody writes to it, hence the limit of 20
    // seconds. A process that is still running is killed and waited for before the check below can
    // leave the test.
    const bool ended = report.waitForFinished(20000);
    if (!ended) {
        report.kill();
        report.waitForFinished();
    }
    QVERIFY2(ended, "kestrova-report waits on the special file");
    QCOMPARE(report.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(report.readAllStandardError());
    QVERIFY2(err.contains(says), qPrintable(err));
    QVERIFY(!QFile::exists(QDir(c.dir()).filePath("out.txt")));

    // stat follows links, so in both link cases it reports the type of the target. The type must
    // be unchanged: a refusal that had put a regular file in its place would show here.
    struct stat st {};
    QVERIFY(::stat(path.constData(), &st) == 0);
    QVERIFY(special == Special::Device ? S_ISCHR(st.st_mode) : S_ISFIFO(st.st_mode));
}

void TestFilesystem::firstStartOnAReadOnlyDisk()
{
    Tmpfs disk("size=1m,mode=0755");
    if (!disk.ok())
        QSKIP(qPrintable("mounting a tmpfs was refused here (" + disk.error() + ")"));
    // The disk is mounted writable and then turned read-only, with the size repeated in the
    // options.
    QVERIFY(disk.remount("ro,size=1m"));
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(disk.path());
    // Declared after disk, so it runs before disk is destroyed, and the process no longer stands
    // inside the mount by then. It also runs when a check returns early.
    auto back = qScopeGuard([&] { QDir::setCurrent(oldDir); });
    ScriptedPrompts prompts;
    app::ResetSharedState();
    app::RegisterAllForms();
    toolkit::Forms::get("FrmMain")->showForm();
    QCOMPARE(prompts.messages().size(), 1);
    const QString text = prompts.messages().front();
    // The message has to name the folder and the cause. Saying that the catalogue was not found
    // would be true but would hide why none could be made.
    QVERIFY2(text.contains("the folder \"" + disk.path() + "\" cannot be written") &&
                 text.contains("read-only") && !text.contains("was not found"),
             qPrintable(text));
    QVERIFY(app::ProgramEnded);
    toolkit::Forms::destroyAllQuietly();
    // Hidden entries are listed too, so a leftover with a leading dot would also fail the
    // comparison.
    QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    app::ResetSharedState();
}

// The two ways in which the journal SQLite needs beside the catalogue is kept from being written.
enum class Journal { UnwritableFolder, Symlink };

void TestFilesystem::savingNeedsRoomForTheJournal_data()
{
    QTest::addColumn<Journal>("journal");
    QTest::addColumn<QString>("says");
    QTest::addRow("folder without write right")
        << Journal::UnwritableFolder << "cannot be written (you may not write to it)";
    QTest::addRow("journal is a symlink")
        << Journal::Symlink << "the journal \"Media.mdb-journal\" beside the catalogue is a "
                               "symbolic link";
}

void TestFilesystem::savingNeedsRoomForTheJournal()
{
    QFETCH(Journal, journal);
    QFETCH(QString, says);
    TestCatalog c;
    // The catalogue is closed while the folder is prepared, so that the open below meets the
    // prepared state.
    closeCatalog();
    const QByteArray dir = QFile::encodeName(c.dir());
    const QByteArray file = QFile::encodeName(c.path());
    bool asNobody = false;
    if (journal == Journal::Symlink)
        QVERIFY(::symlink("elsewhere", QFile::encodeName(c.path() + "-journal").constData()) == 0);
    if (journal == Journal::UnwritableFolder) {
        // the file may be written, its folder not; root writes anywhere, so act as nobody
        QVERIFY(::chmod(dir.constData(), 0555) == 0);
        if (::geteuid() == 0) {
            // The file is given away before the user id changes, since nobody could not do it
            // afterwards. When the tests do not run as root, the folder's mode is enough by
            // itself.
            QVERIFY(::chown(file.constData(), 65534, 65534) == 0);
            QVERIFY(::seteuid(65534) == 0);
            asNobody = true;
        }
    }
    // Root comes back first, because nobody does not own the folder and could not change its mode.
    // The write right is then returned to the folder so that it can be emptied.
    auto restore = qScopeGuard([&] {
        if (asNobody && ::seteuid(0) != 0)
            qFatal("cannot become root again");
        ::chmod(dir.constData(), 0700);
    });
    // Opening lies outside engineText, so it must succeed here; the error is expected from the
    // save alone.
    app::OpenCatalog();
    app::ReadKindIds();
    const QString text = engineText([] { addBook(*app::CatalogDb, "Dune", 10); });
    QVERIFY2(text.contains(says), qPrintable(text));
    QVERIFY(text.contains("try again"));
    QCOMPARE(c.count("Book"), 0);
    closeCatalog();
}

void TestFilesystem::aFullDiskIsSaidInWords()
{
    Tmpfs disk("size=256k");
    if (!disk.ok())
        QSKIP(qPrintable("mounting a tmpfs was refused here (" + disk.error() + ")"));
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(disk.path());
    auto back = qScopeGuard([&] { QDir::setCurrent(oldDir); });
    app::ResetSharedState();
    catalog::Database::create(app::CatalogFileName);
    app::OpenCatalog();
    app::ReadKindIds();
    // Stored while there is room; at the end this book shows that earlier data outlived the failed
    // save.
    addBook(*app::CatalogDb, "Small", 10);
    {
        // fill the disk to its last block
        QFile fill(disk.path("fill"));
        QVERIFY(fill.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // QFile buffers its writes, so a write can seem to succeed although the disk is full.
        // Flushing after each block brings the failure out, and the loop ends at the first short
        // write or failed flush.
        while (fill.write(block) == block.size() && fill.flush()) {
        }
    }
    const QString text = engineText([] { addBook(*app::CatalogDb, "Large", 200000); });
    QVERIFY2(text.contains("the disk is full") && text.contains("Free some space"),
             qPrintable(text));
    // The failed save must not leave its transaction open, or later work on this connection would
    // join it.
    QVERIFY(!app::CatalogDb->inTransaction());
    // Does what the message advises; the checks below then go on with the same connection.
    QVERIFY(QFile::remove(disk.path("fill")));
    auto q = app::CatalogDb->query("PRAGMA integrity_check");
    QVERIFY(q.next());
    // SQLite answers with the single row "ok" when it finds no damage.
    QCOMPARE(q.value(0).toString(), QString("ok"));
    auto books = app::CatalogDb->query("SELECT \"Name\" FROM \"Book\"");
    QVERIFY(books.next());
    QCOMPARE(books.value(0).toString(), QString("Small"));
    // A second row would mean that part of the failed save was kept.
    QVERIFY(!books.next());
    closeCatalog();
    app::ResetSharedState();
}

QTEST_MAIN(TestFilesystem)
#include "tst_filesystem.moc"
