/*
 * Tests the repair command and the CatalogRepair class beneath it against real catalogue files in
 * temporary folders. A typical test fills a catalogue, records its rows, bytes or file attributes,
 * closes it, perhaps damages chosen pages, and then runs the repair while ScriptedPrompts collects
 * the messages. Afterwards it reopens the catalogue and compares it with the record. Some tests
 * keep a second connection or an sqlite3 shell open meanwhile, to check locking and that the file
 * is rewritten in place. The open catalogue is shared through app::CatalogDb, so tests close it
 * before touching the file's pages and reopen it before querying.
 */
#include "RepairFixture.h"
#include "ScriptedPrompts.h"
#include "TestCatalog.h"

#include "app/RepairCatalog.h"
#include "catalog/Database.h"
#include "catalog/Repair.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name of the compacted copy, which the messages expected below give as _MDBFIX_.MDB.
const QString Compact = QString::fromLatin1(app::CompactFileName);

// The name may contain a subfolder, as in "real/Media.mdb".
QString inDir(const TestCatalog& c, const QString& name) { return QDir(c.dir()).filePath(name); }

// Makes the catalogue's folder unwritable for as long as it lives. Root writes anywhere, so as
// root the test gives up its rights instead: the file is handed to an ordinary user and the
// process acts as that user until the object goes.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const TestCatalog& c) : m_dir(c.dir()), m_file(c.path())
    {
        ::chmod(QFile::encodeName(m_dir).constData(), 0555);
        // An ordinary user is already stopped by mode 0555, which allows listing and entering the
        // folder but not creating files in it.
        if (::geteuid() != 0) {
            m_ok = true;
            return;
        }
        const uid_t nobody = 65534;
        // The order matters: chown needs root's rights, so it comes before seteuid. The catalogue
        // itself must belong to the new user, so that it stays writable and the folder alone is
        // the obstacle.
        m_ok = ::chown(QFile::encodeName(m_file).constData(), nobody, nobody) == 0 &&
               ::seteuid(nobody) == 0;
        // Set even when a step above failed, so that the destructor undoes whatever part was done.
        m_root = true;
    }
    ~ReadOnlyFolder()
    {
        if (m_root) {
            // Only the effective user was changed, so the process can still return to root. This
            // must come first, since giving the file back needs root's rights; going on without
            // them would spoil later tests, hence qFatal.
            if (::seteuid(0) != 0)
                qFatal("cannot become root again");
            if (::chown(QFile::encodeName(m_file).constData(), 0, 0) != 0)
                qWarning("cannot give the catalogue back to root");
        }
        ::chmod(QFile::encodeName(m_dir).constData(), 0700);
    }
    bool ok() const { return m_ok; }

private:
    QString m_dir, m_file;
    // False means that the rights could not be given up; the test then skips itself, as root would
    // write into the folder regardless.
    bool m_ok = false;
    bool m_root = false;
};

void reopenCatalog() { app::OpenCatalog(); }

} // namespace

class TestRepair : public QObject {
    Q_OBJECT
private slots:
    void repairRightAfterStartUpKeepsEveryRowAndCompacts();
    void twiceEqualsOnce();
    void damagedPagesComeBackWithEveryReadableRow_data();
    void damagedPagesComeBackWithEveryReadableRow();
    void newRowsNeverGetTheIdsOfDeletedOnes_data();
    void newRowsNeverGetTheIdsOfDeletedOnes();
    void failuresShowOneMessageAndLeaveTheCatalogueWorking_data();
    void failuresShowOneMessageAndLeaveTheCatalogueWorking();
    void refusesFilesItCannotRepair_data();
    void refusesFilesItCannotRepair();
    void holdsWritersOffUntilDoneAndRemovesAnUnusedCopy_data();
    void holdsWritersOffUntilDoneAndRemovesAnUnusedCopy();
    void anIdleClientSeesTheRepairAndGoesOn_data();
    void anIdleClientSeesTheRepairAndGoesOn();
    void aWriterCommittingInALoopLosesNothing();
    void theFileKeepsItsIdentity_data();
    void theFileKeepsItsIdentity();
};

// Deletes most of the books so that the file has free pages, then expects the repair to shrink it
// without changing a row, its mode or the open state of the catalogue.
void TestRepair::repairRightAfterStartUpKeepsEveryRowAndCompacts()
{
    TestCatalog c;
    const FilledCatalog filled = fillCatalog(c, 120);
    {
        auto books = app::CatalogDb->openRecordset("Book");
        books.setIndex("BookID");
        // 80 of the 120 books go, leaving 40. The pages they filled join the free list, which
        // gives the compaction something to remove.
        for (int i = 0; i < 80; ++i) {
            books.seek("=", filled.bookIds[i]);
            books.remove();
        }
    }
    ::chmod(QFile::encodeName(c.path()).constData(), 0640);
    const QStringList before = dumpCatalog();
    const qint64 sizeBefore = QFileInfo(c.path()).size();
    // Without free pages at the start, the checks for a freelist of 0 and a smaller file would
    // show nothing.
    QVERIFY(c.scalar("PRAGMA freelist_count").toInt() > 0);

    ScriptedPrompts prompts;
    app::repairCommand();

    // A sound file is repaired silently; a message here would mean a failure or a finding of
    // damage.
    QVERIFY2(prompts.shown().empty(), qPrintable(prompts.messages().join('\n')));
    QVERIFY(app::CatalogDb && app::CatalogDb->isOpen());
    QCOMPARE(dumpCatalog(), before);
    QCOMPARE(integrityCheck(), QString("ok"));
    QCOMPARE(folderEntries(c.dir()), QStringList{"Media.mdb"});
    QCOMPARE(c.scalar("PRAGMA freelist_count").toInt(), 0);
    QVERIFY(QFileInfo(c.path()).size() < sizeBefore);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(c.path()).constData(), &st), 0);
    // The mode set before the repair has to survive it, so the new content may not arrive with
    // default permissions.
    QCOMPARE(st.st_mode & 0777, 0640u);

    // the reopened catalogue takes changes as before
    c.addMediaType("Vinyl", app::MusicTypeId);
    // Four media types existed before, and this addition makes five.
    QCOMPARE(c.count("MediaType"), 5);
}

// Runs the repair on a file that has just been repaired and compares the two results, first by
// rows and then by bytes.
void TestRepair::twiceEqualsOnce()
{
    TestCatalog c;
    fillCatalog(c, 30);
    ScriptedPrompts prompts;
    app::repairCommand();
    const QByteArray once = fileBytes(c.path());
    const QStringList onceRows = dumpCatalog();
    app::repairCommand();
    QVERIFY(prompts.shown().empty());
    QCOMPARE(dumpCatalog(), onceRows);
    // byte for byte the same file, but for the schema cookie that every compaction counts up
    // and the change counter (with its copy) that tells other connections the file changed
    QByteArray twice = fileBytes(c.path());
    QCOMPARE(twice.size(), once.size());
    // In the SQLite header, offset 24 holds the change counter, 40 the schema cookie and 92 the
    // copy of the change counter, each four bytes long. Each must differ between the runs; it is
    // then overwritten with the earlier value, so that the final comparison covers the rest of the
    // file.
    for (int at : {24, 40, 92}) {
        QVERIFY2(twice.mid(at, 4) != once.mid(at, 4), qPrintable(QString::number(at)));
        twice.replace(at, 4, once.mid(at, 4));
    }
    QVERIFY(twice == once);
    QCOMPARE(folderEntries(c.dir()), QStringList{"Media.mdb"});
}

void TestRepair::damagedPagesComeBackWithEveryReadableRow_data()
{
    QTest::addColumn<QString>("btree");
    QTest::addColumn<QList<int>>("leaves"); // which leaves, by position; -1 is the last
    QTest::addColumn<bool>("rowsLost");     // the damaged pages held rows of Book
    QTest::addRow("a leaf in the middle of Book") << "Book" << QList<int>{3} << true;
    QTest::addRow("the first and the last leaf of Book") << "Book" << QList<int>{0, -1} << true;
    QTest::addRow("three leaves of Book, two side by side")
        << "Book" << QList<int>{1, 2, 5} << true;
    // with 16 rows a leaf, the probes past damage step over one leaf in the first row, and
    // from both ends over another in the second
    QTest::addRow("a short stretch between wide damage")
        << "Book" << QList<int>{1, 2, 3, 4, 6, 7, 8} << true;
    QTest::addRow("a short stretch that both walks step over")
        << "Book" << QList<int>{1, 2, 3, 4, 5, 7, 8} << true;
    // These two rows damage pages that hold no books. The index and the counters can be rebuilt,
    // so no row of Book may be missing afterwards.
    QTest::addRow("the index of Book by title") << "Book.Primary" << QList<int>{0} << false;
    QTest::addRow("the id counters") << "sqlite_sequence" << QList<int>{0} << false;
}

// Works out from the leaf pages which books must be lost, damages those pages, and demands that
// the repair brings back exactly the others.
void TestRepair::damagedPagesComeBackWithEveryReadableRow()
{
    QFETCH(QString, btree);
    QFETCH(QList<int>, leaves);
    QFETCH(bool, rowsLost);

    TestCatalog c;
    const FilledCatalog filled = fillCatalog(c, 150);
    QStringList before = dumpCatalog();
    const QStringList booksBefore = dumpTable("Book");
    const QStringList schema = dumpSchema();
    // Page numbers have to be collected before the damage, while the b-tree can still be walked.
    const QList<int> pages = pagesOf(btree, "leaf");
    // The cases that lose rows need enough leaves for sound ones to remain between the damaged
    // ones; each single position is checked again in the loop below.
    QVERIFY2(pages.size() >= 6 || !rowsLost, qPrintable(QString::number(pages.size())));
    closeCatalog();

    QSet<qint64> lost;
    for (int leaf : leaves) {
        // Negative positions count from the end: with 10 leaves, -1 becomes 10 - 1 = 9, the last
        // one.
        const qsizetype at = leaf < 0 ? pages.size() + leaf : leaf;
        QVERIFY(at >= 0 && at < pages.size());
        // The ids on the page are read before it is damaged, since they cannot be read from it
        // afterwards.
        const int page = pages.at(at);
        if (rowsLost)
            lost += rowidsOnLeaf(c.path(), page);
        damagePage(c.path(), page);
    }
    // Makes sure that the damage is one SQLite notices; otherwise the repair would have nothing to
    // do and the test would prove little.
    reopenCatalog();
    QVERIFY(integrityCheck() != "ok");
    closeCatalog();

    // Taken after the damage and before the repair, because the kept copy must match the file as
    // the repair found it.
    const QByteArray damagedBytes = fileBytes(c.path());
    ScriptedPrompts prompts;
    app::repairCommand();
    // one word that the file was damaged, naming the copy of it that was kept
    QCOMPARE(prompts.messages().size(), 1);
    QVERIFY2(prompts.messages().front().contains("\"Media.mdb.damaged\""),
             qPrintable(prompts.messages().front()));
    QCOMPARE(integrityCheck(), QString("ok"));
    QCOMPARE(dumpSchema(), schema);
    QCOMPARE(folderEntries(c.dir()), QStringList({"Media.mdb", "Media.mdb.damaged"}));
    QCOMPARE(fileBytes(QDir(c.dir()).filePath("Media.mdb.damaged")), damagedBytes);

    // every row but those on the damaged pages, with its id and values
    QStringList expectedBooks;
    // The second field between bars is the row's id: section('|', 1, 1) of "a|7|b" is "7". Rows
    // whose id stood on a damaged page are left out of the expectation.
    for (const QString& row : booksBefore)
        if (!lost.contains(row.section('|', 1, 1).toLongLong()))
            expectedBooks << row;
    QCOMPARE(dumpTable("Book"), expectedBooks);
    // Guards the case itself: if no id had been collected, the comparison above would pass without
    // any loss having been tested.
    if (rowsLost)
        QVERIFY(!lost.isEmpty() && expectedBooks.size() < booksBefore.size());
    // Books were compared above, so they are taken out of both lists; the rows of the other tables
    // must be unchanged, whichever b-tree was damaged.
    QStringList others = dumpCatalog();
    others.removeIf([](const QString& row) { return row.startsWith("Book: "); });
    before.removeIf([](const QString& row) { return row.startsWith("Book: "); });
    QCOMPARE(others, before);
    Q_UNUSED(filled);
}

void TestRepair::newRowsNeverGetTheIdsOfDeletedOnes_data()
{
    QTest::addColumn<bool>("damageCounters");
    QTest::addRow("sound file") << false;
    QTest::addRow("id counters destroyed") << true;
}

// Deletes the newest album and book, repairs, and checks that new rows get higher ids. The tracks
// left behind still carry the deleted album's id, so a new album that got this id would take over
// tracks that are not its own.
void TestRepair::newRowsNeverGetTheIdsOfDeletedOnes()
{
    QFETCH(bool, damageCounters);
    TestCatalog c;
    const FilledCatalog filled = fillCatalog(c, 10);
    // the newest album and book go; the album's tracks stay behind, as the media list leaves them
    const int lastAlbum = filled.albumIds.back();
    const int lastBook = filled.bookIds.back();
    // The newest rows are chosen because theirs are the highest ids. A counter restarted from the
    // largest id left in the table would hand them out again.
    for (const auto& [table, index, id] :
         {std::tuple{"Music", "MusicID", lastAlbum}, std::tuple{"Book", "BookID", lastBook}}) {
        auto rs = app::CatalogDb->openRecordset(table);
        rs.setIndex(index);
        rs.seek("=", id);
        rs.remove();
    }
    const int orphans = FilledCatalog::TracksPerAlbum;
    // Confirms that removing the album did not remove its tracks, on which the rest of the test
    // depends.
    QCOMPARE(c.scalar(QString("SELECT COUNT(*) FROM MusicTracks WHERE MusicID = %1")
                          .arg(lastAlbum))
                 .toInt(),
             orphans);
    if (damageCounters) {
        const QList<int> counters = pagesOf("sqlite_sequence", "leaf");
        closeCatalog();
        damagePage(c.path(), counters.front());
    } else {
        closeCatalog();
    }

    ScriptedPrompts prompts;
    app::repairCommand();
    // Destroyed counters are damage and bring the one message about it; the sound file brings
    // none.
    QCOMPARE(prompts.messages().size(), damageCounters ? 1 : 0);
    const int album = c.insert("Music", {{"MediaID", 3}, {"Name", "New album"}});
    QVERIFY2(album > lastAlbum, qPrintable(QString::number(album)));
    // The new album must start without tracks. This catches a reused id by its effect, besides the
    // comparison of the numbers.
    QCOMPARE(c.scalar(QString("SELECT COUNT(*) FROM MusicTracks WHERE MusicID = %1").arg(album))
                 .toInt(),
             0);
    if (!damageCounters) { // with the counters readable, no id at all comes back
        const int book = c.insert("Book", {{"MediaID", 1}, {"Name", "New book"}});
        QVERIFY2(book > lastBook, qPrintable(QString::number(book)));
    }
}

// What stands in the way of the repair: a file under the copy's name, a folder without write
// rights, or a transaction held open by our own code or by another process.
enum class Obstacle { Leftover, ReadOnlyFolder, EditorConnection, OtherProgram };

void TestRepair::failuresShowOneMessageAndLeaveTheCatalogueWorking_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("says");
    const QString leftover = "already holds a file \"_MDBFIX_.MDB\"";
    const QString inUse = "is in the middle of a change or a read of the catalogue";
    QTest::addRow("leftover _MDBFIX_.MDB") << Obstacle::Leftover << false << leftover;
    QTest::addRow("leftover _MDBFIX_.MDB, damaged file") << Obstacle::Leftover << true << leftover;
    QTest::addRow("read-only folder")
        << Obstacle::ReadOnlyFolder << false << "\"_MDBFIX_.MDB\" cannot be created in the folder";
    QTest::addRow("read-only folder, damaged file")
        << Obstacle::ReadOnlyFolder << true << "no new file can be written in the folder";
    QTest::addRow("editor connection in a transaction")
        << Obstacle::EditorConnection << false << inUse;
    QTest::addRow("editor connection in a transaction, damaged file")
        << Obstacle::EditorConnection << true << inUse;
    QTest::addRow("sqlite3 shell in a read transaction") << Obstacle::OtherProgram << false << inUse;
}

// Sets up one obstacle, runs the repair and expects one message, an unchanged file and folder, and
// connections that go on working.
void TestRepair::failuresShowOneMessageAndLeaveTheCatalogueWorking()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(bool, damaged);
    QFETCH(QString, says);

    TestCatalog c;
    fillCatalog(c, damaged ? 60 : 5);
    // The damaged page belongs to an index of Book, so the counts of MediaType below can still be
    // read although the damage remains after the refused repair.
    const int damagedPage = damaged ? pagesOf("Book.Primary", "leaf").front() : 0;
    closeCatalog();
    if (damaged)
        damagePage(c.path(), damagedPage);

    const QByteArray precious = "an earlier repair's copy";
    if (obstacle == Obstacle::Leftover) {
        QFile f(inDir(c, Compact));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(precious);
    }
    // Recorded after the leftover file is written, so that this file belongs to the expected
    // folder content and must still be there at the end.
    const QByteArray before = fileBytes(c.path());
    const QStringList entries = folderEntries(c.dir());

    // connections that stay idle do not stop a repair; one in the middle of a transaction does
    std::shared_ptr<catalog::Database> editor;
    // Declared after `editor`, and therefore destroyed before it: the transaction must not outlive
    // its database.
    std::optional<catalog::Transaction> editing;
    if (obstacle == Obstacle::EditorConnection) {
        editor = catalog::Database::open(c.path());
        editing.emplace(*editor);
    }
    std::optional<SqliteShell> other;
    if (obstacle == Obstacle::OtherProgram) {
        other.emplace(c.path());
        QVERIFY(other->ok());
        // BEGIN alone takes no lock in SQLite; it is the SELECT that starts the read transaction,
        // and without it the shell would be idle and no obstacle.
        QCOMPARE(other->run("BEGIN; SELECT COUNT(*) FROM \"MediaType\";").trimmed(),
                 QString("4"));
    }
    // Declared after the catalogue, so it is destroyed first and the folder is writable again when
    // the catalogue's own clean-up runs.
    std::optional<ReadOnlyFolder> readOnly;
    if (obstacle == Obstacle::ReadOnlyFolder) {
        readOnly.emplace(c);
        if (!readOnly->ok())
            QSKIP("cannot take the rights of an ordinary user to make a folder read-only");
    }

    ScriptedPrompts prompts;
    app::RepairCatalog(c.path(), 300);
    // The catalogue was closed for the repair and is opened again even though that was refused,
    // since the checks below query it.
    reopenCatalog();

    QCOMPARE(prompts.shown().size(), size_t(1));
    QCOMPARE(prompts.shown().front().style, 48);
    QVERIFY2(prompts.messages().front().contains(says), qPrintable(prompts.messages().front()));
    // Two wordings are allowed, because a failure may concern the whole repair or just the
    // compaction.
    QVERIFY(prompts.messages().front().contains("Nothing was changed") ||
            prompts.messages().front().contains("was not compacted"));
    QVERIFY(fileBytes(c.path()) == before);
    QCOMPARE(folderEntries(c.dir()), entries);
    if (obstacle == Obstacle::Leftover)
        QCOMPARE(fileBytes(inDir(c, Compact)), precious);

    QVERIFY(app::CatalogDb && app::CatalogDb->isOpen());
    QCOMPARE(c.count("MediaType"), 4);
    // The editor's transaction must have survived the refused repair: it still reads and can be
    // committed.
    if (editor) {
        auto q = editor->query("SELECT COUNT(*) FROM \"MediaType\"");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 4);
        editing->commit();
    }
    // The shell's transaction is still the one begun above, so COMMIT has to succeed before the
    // count is given.
    if (other)
        QCOMPARE(other->run("COMMIT; SELECT COUNT(*) FROM \"MediaType\";").trimmed(),
                 QString("4"));
}

enum class Bad { Missing, Empty, Text, ForeignDatabase };

void TestRepair::refusesFilesItCannotRepair_data()
{
    QTest::addColumn<Bad>("bad");
    QTest::addColumn<int>("error");
    // The cast to int matches the column's type, which Qt Test checks when a value is streamed
    // into a row.
    QTest::addRow("missing file") << Bad::Missing << int(catalog::ErrFileNotFound);
    QTest::addRow("empty file") << Bad::Empty << int(catalog::ErrNotADatabase);
    QTest::addRow("text file") << Bad::Text << int(catalog::ErrNotADatabase);
    QTest::addRow("another program's database")
        << Bad::ForeignDatabase << int(catalog::ErrNotACatalog);
}

// Puts a file in place that is no catalogue and tries it twice: directly on CatalogRepair, to see
// the error number, and through the command, to see that it shows one message and changes nothing.
void TestRepair::refusesFilesItCannotRepair()
{
    QFETCH(Bad, bad);
    QFETCH(int, error);
    TestCatalog c(false);
    // Stays empty for the empty file, which the code below writes like the others.
    QByteArray content;
    // Two lines of 13 bytes repeated 20 times make 520 bytes, more than the 100 bytes of an SQLite
    // header, so unlike the empty file this one has wrong content in the header's place.
    if (bad == Bad::Text)
        content = QByteArray("Title;Author\nDune;Herbert\n").repeated(20);
    if (bad == Bad::ForeignDatabase) {
        // The sound file is read here, before the block below truncates it.
        content = fileBytes(c.path());
        content[68] = 0x12; // another application id in the file's header
    }
    if (bad == Bad::Missing) {
        QVERIFY(QFile::remove(c.path()));
    } else {
        QFile f(c.path());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    const QStringList entries = folderEntries(c.dir());

    try {
        catalog::CatalogRepair repair(c.path(), Compact);
        repair.repair();
        QFAIL("the file was taken for a catalogue");
    } catch (const catalog::EngineError& e) {
        QCOMPARE(e.number(), error);
        QVERIFY(e.text().contains("Media.mdb"));
    }
    ScriptedPrompts prompts;
    app::RepairCatalog(c.path());
    QCOMPARE(prompts.messages().size(), 1);
    QCOMPARE(folderEntries(c.dir()), entries);
    if (bad != Bad::Missing)
        QCOMPARE(fileBytes(c.path()), content);
}

void TestRepair::holdsWritersOffUntilDoneAndRemovesAnUnusedCopy_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addRow("sound file") << false;
    QTest::addRow("damaged file") << true;
}

// Drives repair() and compact() by hand and then drops the object without using the copy. An
// outside shell checks when writes are refused and that they are allowed again afterwards.
void TestRepair::holdsWritersOffUntilDoneAndRemovesAnUnusedCopy()
{
    QFETCH(bool, damaged);
    TestCatalog c;
    prepareForRepair(c, 60, damaged);
    const QByteArray original = fileBytes(c.path());

    SqliteShell other(c.path(), 100);
    QVERIFY(other.ok());
    QByteArray repaired;
    {
        catalog::CatalogRepair repair(c.path(), Compact);
        // repair() returns whether it found damage, and it changes the file in that case alone;
        // both facts are checked against the original bytes.
        QCOMPARE(repair.repair(), damaged);
        repaired = fileBytes(c.path());
        QCOMPARE(repaired == original, !damaged);
        // repair() has to come first: its result decides whether a copy is still needed.
        repair.compact();
        // a rebuilt file is compact already; a sound one gets its copy
        QCOMPARE(QFile::exists(inDir(c, Compact)), !damaged);
        if (!damaged) { // from the copy's snapshot on, others read but do not write
            QCOMPARE(other.run("SELECT COUNT(*) FROM \"MediaType\";").trimmed(), QString("4"));
            const QString refused =
                other.run("INSERT INTO \"Format\" (\"Format\") VALUES ('Reel');");
            QVERIFY2(refused.contains("database is locked"), qPrintable(refused));
        }
        // the command stops here, as after a failure before the compacted copy was written
    }
    // Leaving the block destroyed the object, which must have removed its copy. The kept damaged
    // file is meant to stay.
    QCOMPARE(folderEntries(c.dir()), damaged ? QStringList({"Media.mdb", "Media.mdb.damaged"})
                                             : QStringList{"Media.mdb"});
    // The copy was not put to use, so the catalogue still has the bytes that repair() left.
    QCOMPARE(fileBytes(c.path()), repaired);
    // No output means that the insert went through, so the lock that refused it before is gone.
    QCOMPARE(other.run("INSERT INTO \"Format\" (\"Format\") VALUES ('Reel');"), QString());
    reopenCatalog();
    QCOMPARE(integrityCheck(), QString("ok"));
    QCOMPARE(c.count("MediaType"), 4);
    QCOMPARE(c.scalar("SELECT COUNT(*) FROM \"Format\" WHERE \"Format\" = 'Reel'").toInt(), 1);
}

void TestRepair::anIdleClientSeesTheRepairAndGoesOn_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addRow("sound file") << false;
    QTest::addRow("damaged file") << true;
}

// Keeps two connections open but idle across a repair. They must find the repaired content through
// the handles they already have, which works only if the file is rewritten in place.
void TestRepair::anIdleClientSeesTheRepairAndGoesOn()
{
    QFETCH(bool, damaged);
    TestCatalog c;
    prepareForRepair(c, 60, damaged);
    // Returns 0 when stat fails, so a file that has vanished shows up as a changed inode.
    auto inodeOf = [](const QString& p) {
        struct stat st {};
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t inode = inodeOf(c.path());

    // the sqlite3 shell and a second handle of our own, both idle while the repair runs
    SqliteShell shell(c.path());
    QVERIFY(shell.ok());
    QCOMPARE(shell.run("INSERT INTO \"Format\" (\"Format\") VALUES ('Before');"), QString());
    auto editor = catalog::Database::open(c.path());
    {
        // The block ends the query before the repair starts; an unfinished read would make this
        // connection busy instead of idle.
        auto q = editor->query("SELECT COUNT(*) FROM \"MediaType\"");
        QVERIFY(q.next());
    }
    ScriptedPrompts prompts;
    app::RepairCatalog(c.path());
    QCOMPARE(prompts.shown().size(), size_t(damaged ? 1 : 0));
    if (damaged)
        QVERIFY(prompts.messages().front().contains("Media.mdb.damaged"));
    // Had a new file been renamed over the old one, the inode would differ and the open
    // connections would go on using the removed file.
    QCOMPARE(inodeOf(c.path()), inode);

    // both see the repaired content and go on writing into the same file
    const QString books = shell.run("SELECT COUNT(*) FROM \"Book\";").trimmed();
    QCOMPARE(shell.run("INSERT INTO \"Format\" (\"Format\") VALUES ('After');"), QString());
    auto rs = editor->openRecordset("Format");
    rs.addNew();
    rs.setField("Format", "Editor");
    rs.update();
    reopenCatalog();
    QCOMPARE(integrityCheck(), QString("ok"));
    QCOMPARE(QString::number(c.count("Book")), books);
    if (!damaged)
        QCOMPARE(c.count("Book"), 60);
    // One row from before the repair and one from each connection after it; exactly one of each
    // shows that nothing was lost or doubled.
    for (const char* f : {"Before", "After", "Editor"})
        QCOMPARE(c.scalar(QString("SELECT COUNT(*) FROM \"Format\" WHERE \"Format\" = '%1'")
                              .arg(f))
                     .toInt(),
                 1);
    QCOMPARE(shell.run("PRAGMA integrity_check;").trimmed(), QString("ok"));
}

// Lets a shell commit 400 single inserts while three repairs try to run, then counts the rows. A
// repair that overwrote a commit made after its snapshot would leave fewer.
void TestRepair::aWriterCommittingInALoopLosesNothing()
{
    TestCatalog c;
    fillCatalog(c, 30);
    closeCatalog();
    const int rows = 400;
    SqliteShell writer(c.path(), 10000);
    QVERIFY(writer.ok());
    // one commit after another, each its own transaction, while three repairs run
    QString script;
    for (int i = 1; i <= rows; ++i) {
        // Outside BEGIN and COMMIT each statement commits by itself, so the repairs meet many
        // short locks and not one long one.
        script += QString("INSERT INTO \"Format\" (\"Format\") VALUES ('F%1');\n").arg(i);
        if (i == 20)
            script += "SELECT 'going';\n";
    }
    script += "SELECT 'done';\n";
    writer.send(script);
    // The marker follows insert 20, so the repairs start with the writer under way and up to 380
    // inserts still to come.
    QCOMPARE(writer.waitFor("going").trimmed(), QString());
    ScriptedPrompts prompts;
    for (int i = 0; i < 3; ++i)
        app::RepairCatalog(c.path());
    // a refusal is allowed (the writer never paused), a loss is not
    for (const QString& m : prompts.messages())
        QVERIFY2(m.contains("Nothing was changed"), qPrintable(m));
    const QString out = writer.waitFor("done");
    QVERIFY2(!out.contains("Error"), qPrintable(out));
    reopenCatalog();
    QCOMPARE(integrityCheck(), QString("ok"));
    // Counts F1 to F400. The check relies on no other format in the test catalogue beginning with
    // F.
    QCOMPARE(c.scalar("SELECT COUNT(*) FROM \"Format\" WHERE \"Format\" LIKE 'F%'").toInt(),
             rows);
    QCOMPARE(c.count("Book"), 30);
}

// The ways a catalogue can be more than a plain file of one owner, each of which replacing the
// file would break.
enum class Identity { Symlink, HardLink, GroupShared };

void TestRepair::theFileKeepsItsIdentity_data()
{
    QTest::addColumn<Identity>("identity");
    QTest::addColumn<bool>("damaged");
    // Three identities, each sound and damaged, make six rows; the suffix keeps their names apart.
    for (bool damaged : {false, true}) {
        const char* d = damaged ? ", damaged" : "";
        QTest::addRow("symlinked catalogue%s", d) << Identity::Symlink << damaged;
        QTest::addRow("hard-linked catalogue%s", d) << Identity::HardLink << damaged;
        QTest::addRow("group-shared catalogue%s", d) << Identity::GroupShared << damaged;
    }
}

// Compares the file's inode, device, owner, group, mode and link count before and after a repair
// made through the name the user knows.
void TestRepair::theFileKeepsItsIdentity()
{
    QFETCH(Identity, identity);
    QFETCH(bool, damaged);
    TestCatalog c;
    prepareForRepair(c, 60, damaged);
    QString real = c.path();
    const QByteArray path = QFile::encodeName(c.path());
    if (identity == Identity::Symlink) {
        QVERIFY(QDir(c.dir()).mkdir("real"));
        // `real` is where the data lies from now on, while `path` remains the name given to the
        // repair. The link's target is relative, so it is resolved from the folder that holds the
        // link.
        real = inDir(c, "real/Media.mdb");
        QVERIFY(QFile::rename(c.path(), real));
        QVERIFY(::symlink("real/Media.mdb", path.constData()) == 0);
    }
    // With a second name the link count is 2. A replaced file would drop it to 1 and leave
    // Backup.mdb with the old content.
    if (identity == Identity::HardLink)
        QVERIFY(::link(path.constData(), QFile::encodeName(inDir(c, "Backup.mdb")).constData()) == 0);
    if (identity == Identity::GroupShared) {
        // a file another member of the family owns, in a folder the family shares
        QVERIFY(::chown(path.constData(), 65534, 100) == 0 || ::geteuid() != 0);
        // An ordinary user may not give files away, so a failed chown is accepted there; the modes
        // are set in either case.
        QVERIFY(::chmod(path.constData(), 0660) == 0);
        QVERIFY(::chmod(QFile::encodeName(c.dir()).constData(), 02775) == 0);
    }
    struct stat before {};
    QVERIFY(::stat(QFile::encodeName(real).constData(), &before) == 0);

    ScriptedPrompts prompts;
    app::RepairCatalog(c.path());
    QCOMPARE(prompts.shown().size(), size_t(damaged ? 1 : 0));

    struct stat after {}, link {};
    QVERIFY(::stat(QFile::encodeName(real).constData(), &after) == 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_dev, before.st_dev);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_nlink, before.st_nlink);
    // lstat looks at the name itself where stat follows it, so this shows whether a symlink has
    // been turned into a plain file.
    QVERIFY(::lstat(path.constData(), &link) == 0);
    QCOMPARE(S_ISLNK(link.st_mode), identity == Identity::Symlink);
    if (identity == Identity::HardLink)
        QCOMPARE(fileBytes(inDir(c, "Backup.mdb")), fileBytes(c.path()));
    if (damaged) { // the damaged copy beside the real file has the file's mode
        // For the symlinked catalogue the copy is looked for beside the link and not in `real`.
        // The mask 07777 compares the special bits along with the permissions.
        struct stat copy {};
        // kept beside the name the user knows, which the message gives
        QVERIFY(::stat(QFile::encodeName(inDir(c, "Media.mdb.damaged")).constData(), &copy) == 0);
        QCOMPARE(copy.st_mode & 07777, before.st_mode & 07777);
    }
    reopenCatalog();
    QCOMPARE(integrityCheck(), QString("ok"));
    if (!damaged)
        QCOMPARE(c.count("Book"), 60);
}

QTEST_MAIN(TestRepair)
#include "tst_repair.moc"
