/*
 * Upgrades catalogue files to a newer format and checks both outcomes: success keeps the file's
 * identity and its rows, failure leaves its bytes unchanged. The starting files are written, and
 * the results read, by the sqlite3 shell with the collation extension loaded, so that the file is
 * judged from outside the program; this needs sqlite3 on the path and KESTROVA_BIN_DIR set. Steps
 * that the present format may not have are tried on an invented next format, which nextSchema and
 * nextVersions describe between them.
 */
#include "TestCatalog.h"
#include "catalog/Database.h"
#include "catalog/SchemaCheck.h"
#include "catalog/Sqlite.h"
#include "catalog/Upgrades.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using catalog::Database;
using catalog::EngineError;
using catalog::FormatVersion;
using catalog::UpgradeStep;

namespace {

// A file that cannot be opened gives an empty array rather than an error.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct stat statOf(const QString& path)
{
    // Zeroed first, so a failed stat gives zeros instead of leftover memory.
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// The stock shell with the catalogue's collation, as another program writes a file; its output.
QString shell(const QString& file, const QString& sql)
{
    // The extension is looked up relative to the binary directory, without a suffix, which the
    // shell's .load adds for the platform.
    const QString ext = qEnvironmentVariable("KESTROVA_BIN_DIR") + "/../lib/kestrova_collation";
    QProcess p;
    // With -bail the shell stops at the first failing statement and exits with an error, so a
    // half-run script cannot pass for a finished one.
    p.start("sqlite3", {"-bail", "-cmd", ".load " + ext, file});
    p.write(sql.toUtf8());
    // The shell reads its script from standard input and ends only when that closes; without this
    // the wait below would run out.
    p.closeWriteChannel();
    // Any failure ends the whole test program, so callers use this only for SQL that must succeed.
    // A statement expected to fail needs its own process, as in nextFormatEndToEnd.
    if (!p.waitForFinished() || p.exitCode() != 0)
        qFatal("sqlite3 failed: %s", p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A catalogue of format `version` written by the shell alone: the marks, the tables of that
// format and a few rows of each kind. Every earlier format holds the tables of the schema.
void writeWithShell(const QString& file, int version)
{
    // Only the user_version mark differs between formats; the tables are always created from the
    // present schema.
    QStringList sql{QString("PRAGMA application_id = %1;").arg(catalog::CatalogApplicationId),
                    QString("PRAGMA user_version = %1;").arg(version), "BEGIN;"};
    for (const catalog::TableDef& t : catalog::catalogSchema())
        for (const QString& s : catalog::createStatements(t))
            sql << s + ";";
    // The later rows rely on the ids given out here in order: 'Frank Herbert' is author 2 and
    // 'CDs' is media type 2, so Dune and Kind of Blue refer to them by number.
    sql << "INSERT INTO TableType (TypeName) VALUES ('Book'), ('Movie'), ('Music');"
        << "INSERT INTO MediaType (TypeID, MediaType) VALUES (1, 'Paperbacks'), (3, 'CDs');"
        << "INSERT INTO Author (Author) VALUES ('Émile Zola'), ('Frank Herbert');"
        << "INSERT INTO Book (MediaID, Name, AuthorID, CopyrightDate, PurchasePrice, "
           "PurchaseDate, HardCover) VALUES (1, 'Dune', 2, 1965, 125000, '2020-01-02', 1), "
           "(1, 'Germinal', 1, 1885, NULL, NULL, 0);"
        << "INSERT INTO Music (MediaID, Name, Tracks) VALUES (2, 'Kind of Blue', 2);"
        << "INSERT INTO MusicTracks (MusicID, TrackNumber, TrackName, Time) VALUES "
           "(1, 1, 'So What', '09:22'), (1, 2, 'Freddie Freeloader', '09:46');"
        << "COMMIT;";
    shell(file, sql.join('\n'));
}

// Gives one line of name and row count for each table of the schema, so that two states of a file
// can be compared as plain strings.
QString tableCounts(const QString& file)
{
    QStringList parts;
    for (const catalog::TableDef& t : catalog::catalogSchema())
        parts << QString("SELECT '%1', COUNT(*) FROM \"%1\";").arg(t.name);
    return shell(file, parts.join('\n'));
}

// The program's schema with what a next format would bring: a field, a table, an index and a
// kind.
std::vector<catalog::TableDef> nextSchema()
{
    // A copy is changed, so the program's own schema stays as it is for the other tests.
    std::vector<catalog::TableDef> schema = catalog::catalogSchema();
    for (catalog::TableDef& t : schema)
        if (t.name == "Book") {
            t.fields.push_back({"Edition", catalog::FieldType::Int16});
            t.indexes.push_back({"Media", false, false, {"MediaID"}});
        }
    schema.push_back({"Shelf",
                      {{"ShelfID", catalog::FieldType::Int32, 0, catalog::AutoIncrement},
                       {"Shelf", catalog::FieldType::Text, 30, catalog::Updatable}},
                      {{"Primary", true, true, {"ShelfID"}}, {"Shelf", false, true, {"Shelf"}}}});
    return schema;
}

// The steps must name exactly what nextSchema adds, since the upgrade is given both. The caller
// supplies the SQL of the data move, which is how a test chooses between a move that works and one
// that is refused.
std::vector<FormatVersion> nextVersions(const QString& move)
{
    std::vector<FormatVersion> versions = catalog::formatVersions();
    // The move is listed last because it may fill Edition, a column that the first step adds.
    versions.push_back({catalog::CatalogSchemaVersion + 1,
                        {{UpgradeStep::AddColumn, "Book", "Edition", {}},
                         {UpgradeStep::AddTable, "Shelf", {}, {}},
                         {UpgradeStep::AddIndex, "Book", "Media", {}},
                         {UpgradeStep::AddTableType, {}, "Game", {}},
                         {UpgradeStep::MoveData, {}, {}, move}}});
    return versions;
}

} // namespace

class TestUpgrades : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row, passed or failed. The hooks capture local variables
    // by reference, so one left in place would be called with dead references by a later upgrade.
    void cleanup() { catalog::setBeforeUpgrade({}); }
    void earlierFormatsOpenUpgraded_data();
    void earlierFormatsOpenUpgraded();
    void nextFormatEndToEnd();
    void failedUpgradeLeavesFile_data();
    void failedUpgradeLeavesFile();
};

void TestUpgrades::earlierFormatsOpenUpgraded_data()
{
    QTest::addColumn<int>("version");
    // Stops short of the present version, which needs no upgrade; a raised CatalogSchemaVersion
    // adds a row here by itself.
    for (int v = 0; v < catalog::CatalogSchemaVersion; ++v)
        QTest::addRow("format %d", v) << v;
}

// A file of every earlier format, written by the stock shell, opens; it is upgraded in place
// (same inode, links, owner and mode), its rows unchanged, and the backup hook saw it first.
void TestUpgrades::earlierFormatsOpenUpgraded()
{
    QFETCH(int, version);
    QTemporaryDir dir;
    const QString file = dir.filePath("Media.mdb");
    writeWithShell(file, version);
    // The second hard link raises the link count to 2. An upgrade that wrote a new file and
    // renamed it over the old one would show a new inode and a count of 1.
    QCOMPARE(::link(QFile::encodeName(file).constData(),
                    QFile::encodeName(dir.filePath("second.mdb")).constData()),
             0);
    ::chmod(QFile::encodeName(file).constData(), 0640);
    // Taken after the link and the mode change, since both alter what is compared later.
    const struct stat before = statOf(file);
    const QString counts = tableCounts(file);
    const QString rows = shell(file, "SELECT * FROM Book ORDER BY BookID;");

    QStringList seen;
    // The hook runs in the middle of Database::open, and the shell reads the version from there:
    // still the old one, so nothing has been committed yet.
    catalog::setBeforeUpgrade([&](const QString& path, int from, int to) {
        seen << QString("%1 %2 %3").arg(QFileInfo(path).fileName()).arg(from).arg(to);
        // the file is readable as it was while the hook runs
        QCOMPARE(shell(path, "PRAGMA user_version;"), QString::number(version));
    });
    Database::open(file)->close();
    // Comparing the whole list also proves that the hook ran just once, even when the file is
    // several formats behind.
    QCOMPARE(seen, QStringList({QString("Media.mdb %1 %2").arg(version)
                                    .arg(catalog::CatalogSchemaVersion)}));

    QCOMPARE(shell(file, "PRAGMA user_version;"), QString::number(catalog::CatalogSchemaVersion));
    QCOMPARE(shell(file, "PRAGMA integrity_check;"), QString("ok"));
    QCOMPARE(tableCounts(file), counts);
    QCOMPARE(shell(file, "SELECT * FROM Book ORDER BY BookID;"), rows);
    const struct stat after = statOf(file);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_nlink, before.st_nlink);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_mode, before.st_mode);
    QVERIFY(catalog::checkCatalogSchema(file).isEmpty());
    // a second open has nothing to do and writes nothing
    seen.clear();
    // Comparing all bytes catches a write that leaves the content the same, such as a header
    // counter moved by an empty commit.
    const QByteArray upgraded = fileBytes(file);
    Database::open(file)->close();
    QVERIFY(seen.isEmpty());
    QCOMPARE(fileBytes(file), upgraded);
}

// A next format's steps of every kind, through the same function the open runs.
void TestUpgrades::nextFormatEndToEnd()
{
    TestCatalog cat(false);
    // The shell creates the tables itself, so it has to start without a file at that path.
    QFile::remove(cat.path());
    writeWithShell(cat.path(), catalog::CatalogSchemaVersion);
    const auto schema = nextSchema();
    const int next = catalog::CatalogSchemaVersion + 1;
    const struct stat before = statOf(cat.path());
    int hookCalls = 0;
    catalog::setBeforeUpgrade([&](const QString&, int from, int to) {
        ++hookCalls;
        QCOMPARE(from, catalog::CatalogSchemaVersion);
        QCOMPARE(to, next);
    });
    {
        const catalog::sql::Connection c(cat.path(), SQLITE_OPEN_READWRITE, "test");
        // Calls the upgrade directly because Database::open knows only the program's own schema;
        // here the schema and the target version are passed in. The result is true when an upgrade
        // took place.
        QVERIFY(catalog::upgradeCatalog(
            c, "Media.mdb",
            nextVersions("UPDATE Book SET Edition = CopyrightDate % 100 WHERE CopyrightDate "
                         "IS NOT NULL"),
            schema, next));
        // Measured against the schema it was upgraded to, the file holds nothing unknown.
        QVERIFY(catalog::foreignObjects(c, schema).empty());
        // the program's own schema now finds the new parts foreign
        QVERIFY(!catalog::foreignObjects(c).empty());
        // once is enough
        QVERIFY(!catalog::upgradeCatalog(c, "Media.mdb", nextVersions("SELECT 1"), schema, next));
    }
    QCOMPARE(hookCalls, 1);
    QCOMPARE(shell(cat.path(), "PRAGMA user_version;"), QString::number(next));
    // The move takes the year modulo 100: 1965 gives 65 for Dune and 1885 gives 85 for Germinal.
    QCOMPARE(shell(cat.path(), "SELECT Name || '=' || quote(Edition) FROM Book ORDER BY BookID;"),
             QString("Dune=65\nGerminal=85"));
    // Game comes last when sorted by id, so the new kind was added after the three existing ones
    // and did not renumber them.
    QCOMPARE(shell(cat.path(), "SELECT TypeName FROM TableType ORDER BY TypeID;"),
             QString("Book\nMovie\nMusic\nGame"));
    // The insert leaves out ShelfID and gets 1, which shows that the new table numbers its own
    // rows.
    QCOMPARE(shell(cat.path(), "INSERT INTO Shelf (Shelf) VALUES ('Hall'); "
                               "SELECT ShelfID FROM Shelf;"),
             QString("1"));
    QCOMPARE(shell(cat.path(), "SELECT name FROM sqlite_schema WHERE name = 'Book.Media';"),
             QString("Book.Media"));
    // the new field carries the schema's check like any other
    QProcess p;
    // Started directly because this update has to fail, which shell() would treat as fatal. 40000
    // lies above 32767, the largest Int16, and the error must name the field.
    p.start("sqlite3", {"-cmd", ".load " + qEnvironmentVariable("KESTROVA_BIN_DIR") +
                                    "/../lib/kestrova_collation",
                        cat.path(), "UPDATE Book SET Edition = 40000;"});
    QVERIFY(p.waitForFinished());
    QVERIFY2(p.readAllStandardError().contains("Book.Edition"), "the new field is unchecked");
    QCOMPARE(shell(cat.path(), "PRAGMA integrity_check;"), QString("ok"));
    QCOMPARE(statOf(cat.path()).st_ino, before.st_ino);
}

void TestUpgrades::failedUpgradeLeavesFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("says");
    // The move for this row sets Edition to 99999, too large for an Int16, so the upgrade fails
    // after its earlier steps have already run.
    QTest::newRow("a data move the checks refuse")
        << "move" << "could not be brought from catalogue format";
    QTest::newRow("the backup before it fails") << "hook" << "no backup";
    // For objects of the file that the schema does not know, the message has to name the very
    // object, so that the user can find it.
    QTest::newRow("a trigger of the file") << "trigger" << "a trigger \"spy\" on the table Book";
    QTest::newRow("a view of the file") << "view" << "a view \"titles\"";
    QTest::newRow("a table of the file") << "table" << "a table \"notes\"";
}

// However an upgrade fails, the file is byte for byte what it was, and nothing is left beside.
void TestUpgrades::failedUpgradeLeavesFile()
{
    QFETCH(QString, failure);
    QFETCH(QString, says);
    TestCatalog cat(false);
    QFile::remove(cat.path());
    writeWithShell(cat.path(), catalog::CatalogSchemaVersion);
    // Foreign objects go in before the bytes are recorded, so they count as part of the file that
    // must survive.
    if (failure == "trigger")
        shell(cat.path(), "CREATE TRIGGER spy AFTER UPDATE ON Book BEGIN DELETE FROM "
                          "MusicTracks; END;");
    else if (failure == "view")
        shell(cat.path(), "CREATE VIEW titles AS SELECT Name FROM Book;");
    else if (failure == "table")
        shell(cat.path(), "CREATE TABLE notes (x); INSERT INTO notes VALUES (1);");
    if (failure == "hook")
        catalog::setBeforeUpgrade([](const QString&, int, int) {
            throw EngineError(catalog::ErrIo, "no backup could be written");
        });
    const QByteArray before = fileBytes(cat.path());
    // Hidden files are listed too, so a journal or a temporary copy left beside the catalogue
    // shows up in the comparison.
    const QStringList entries = QDir(cat.dir()).entryList(QDir::Files | QDir::Hidden);
    // Stays empty if nothing is thrown, and then the check for the message fails.
    QString text;
    try {
        // Declared inside the try block, so the connection is closed before the file is read
        // again, whichever way the block is left.
        const catalog::sql::Connection c(cat.path(), SQLITE_OPEN_READWRITE, "test");
        catalog::upgradeCatalog(c, "Media.mdb",
                                nextVersions(failure == "move" ? "UPDATE Book SET Edition = 99999"
                                                               : "SELECT 1"),
                                nextSchema(), catalog::CatalogSchemaVersion + 1);
    } catch (const EngineError& e) {
        text = e.text();
    }
    QVERIFY2(text.contains(says), qPrintable(text));
    QVERIFY(fileBytes(cat.path()) == before);
    QCOMPARE(QDir(cat.dir()).entryList(QDir::Files | QDir::Hidden), entries);
}

QTEST_GUILESS_MAIN(TestUpgrades)
#include "tst_upgrades.moc"
