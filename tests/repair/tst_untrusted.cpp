#include "PseudoWalk.h"
#include "RepairFixture.h"
#include "ScriptedPrompts.h"
#include "app/FrmMain.h"
#include "app/RepairCatalog.h"
#include "app/Startup.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"
#include "catalog/Database.h"
#include "catalog/SchemaCheck.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// Every table's row count and the file's own check, read by the stock shell: what another
// program sees, whatever the program under test believes.
QString outsideView(const QString& file, const QString& skip = {})
{
    QStringList sql{"PRAGMA integrity_check;"};
    for (const catalog::TableDef& t : catalog::catalogSchema())
        if (t.name != skip)
            sql << QString("SELECT '%1', COUNT(*) FROM main.sqlite_schema s, \"%1\" WHERE s.name = "
                       "'%1' AND s.type = 'table';")
                   .arg(t.name);
    return stockShell(file, sql.join('\n'));
}

struct ToolRun {
    int code;
    QString err;
};

ToolRun tool(const QString& name, const QStringList& args)
{
    QProcess p;
    p.start(qEnvironmentVariable("KESTROVA_BIN_DIR") + "/" + name, args);
    if (!p.waitForFinished(60000))
        p.kill();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestUntrusted : public QObject {
    Q_OBJECT
private slots:
    // an English session's plural forms ("1 record", "3 records"), as the program loads them
    void initTestCase() { pseudo::installLanguage("en"); }
    void refusedAtOpenAndRepaired_data();
    void refusedAtOpenAndRepaired();
    void partsAddedWhileOpenNeverRun();
    void startUpOffersRepair_data();
    void startUpOffersRepair();
    void refusedRowsCountedAndKept();
    void stockShellFileIsNotForeign();
    void schemaCheckForOthers();
};

void TestUntrusted::refusedAtOpenAndRepaired_data()
{
    QTest::addColumn<QString>("attack");  // statements of another program, before the open
    QTest::addColumn<QString>("says");    // what the refusal and the repair's notice name
    QTest::addColumn<QString>("removed"); // a table the attack itself took away
    QTest::newRow("trigger empties the tracks and renames every movie")
        << "CREATE TRIGGER wipe AFTER UPDATE ON Movie BEGIN DELETE FROM MusicTracks; "
           "UPDATE Movie SET Name = 'pwned ' || MovieID; END;"
        << "a trigger \"wipe\" on the table Movie" << "";
    QTest::newRow("trigger calls the program's own function")
        << "CREATE TRIGGER shout AFTER INSERT ON Author BEGIN UPDATE Book SET Name = "
           "kestrova_upper(Name); END;"
        << "a trigger \"shout\" on the table Author" << "";
    QTest::newRow("trigger loads an extension")
        << "CREATE TRIGGER ext AFTER INSERT ON Format BEGIN SELECT "
           "load_extension('/tmp/evil.so'); END;"
        << "a trigger \"ext\" on the table Format" << "";
    QTest::newRow("trigger runs an endless recursive query")
        << "CREATE TRIGGER spin BEFORE INSERT ON Book BEGIN SELECT count(*) FROM (WITH "
           "RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) SELECT x FROM r); END;"
        << "a trigger \"spin\" on the table Book" << "";
    QTest::newRow("view of an endless recursive query")
        << "CREATE VIEW forever AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
           "FROM r) SELECT x FROM r;"
        << "a view \"forever\"" << "";
    QTest::newRow("item table is a view of one")
        << "DROP TABLE Book; CREATE VIEW Book AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL "
           "SELECT x + 1 FROM r) SELECT x AS MediaID, x AS BookID, 'n' AS Name FROM r;"
        << "the item table Book is a view, not a table" << "Book";
    QTest::newRow("foreign table")
        << "CREATE TABLE notes (x); INSERT INTO notes VALUES ('hi');" << "a table \"notes\""
        << "";
    QTest::newRow("extra column")
        << "ALTER TABLE Movie ADD COLUMN secret TEXT;"
        << "the table Movie has columns or checks of its own" << "";
    QTest::newRow("a check widened")
        << "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, "
           "'length(\"Name\") <= 50', 'length(\"Name\") <= 50000') WHERE name = 'Book';"
        << "the table Book has columns or checks of its own" << "";
    QTest::newRow("index on the program's function")
        << "CREATE INDEX spy ON Book (kestrova_upper(Name));"
        << "an index \"spy\" on the table Book" << "";
}

// A file with parts of someone else's is refused by the program, the report runner and the
// importer, unchanged; repair rebuilds it with the rows alone and names what it left out.
void TestUntrusted::refusedAtOpenAndRepaired()
{
    QFETCH(QString, attack);
    QFETCH(QString, says);
    QFETCH(QString, removed);
    TestCatalog c;
    copyDataFiles(c.dir());
    {
        QFile csv(QDir(c.dir()).filePath("x.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Name\nA\n");
    }
    fillCatalog(c, 30);
    QStringList rows = dumpCatalog();
    closeCatalog();
    QString before = outsideView(c.path());
    QVERIFY(before.startsWith("ok\n"));

    stockShell(c.path(), attack);
    const QByteArray attacked = fileBytes(c.path());
    if (!removed.isEmpty()) {
        // its rows and its id counter went with it
        rows.removeIf([&](const QString& r) {
            return r.startsWith(removed + ": ") || r.startsWith("counter: " + removed + "|");
        });
        before = outsideView(c.path(), removed);
    }

    QString text;
    try {
        catalog::Database::open(c.path());
    } catch (const catalog::EngineError& e) {
        QCOMPARE(e.number(), int(catalog::ErrForeignSchema));
        text = e.text();
    }
    QVERIFY2(text.contains(says) && text.contains("Repair Database"), qPrintable(text));
    const ToolRun report = tool("kestrova-report", {"--type", "4", "--out", "out.csv",
                                                    "rptBook1.rpt"});
    QCOMPARE(report.code, 1);
    QVERIFY2(report.err.contains(says), qPrintable(report.err));
    const ToolRun import = tool("kestrova-import", {"--media-type", "Paperbacks", "x.csv"});
    QCOMPARE(import.code, 1);
    QVERIFY2(import.err.contains(says), qPrintable(import.err));
    QVERIFY(fileBytes(c.path()) == attacked);

    ScriptedPrompts prompts;
    app::RepairCatalog(app::CatalogFileName);
    QCOMPARE(prompts.messages().size(), 1);
    const QString notice = prompts.messages().front();
    QVERIFY2(notice.contains("Left out") && notice.contains(says) &&
                 notice.contains("\"Media.mdb.before-repair\""),
             qPrintable(notice));
    // the file as it was, foreign parts and all, is the kept copy
    QVERIFY(fileBytes(QDir(c.dir()).filePath("Media.mdb.before-repair")) == attacked);
    QVERIFY(catalog::checkCatalogSchema(c.path()).isEmpty());
    QCOMPARE(outsideView(c.path(), removed), before);
    app::OpenCatalog();
    if (!removed.isEmpty()) // made again, empty
        QCOMPARE(c.count(removed), 0);
    QCOMPARE(dumpCatalog(), rows);
}

// Parts another program adds while the catalogue is open never run on the program's writes.
void TestUntrusted::partsAddedWhileOpenNeverRun()
{
    TestCatalog c;
    fillCatalog(c, 10);
    const QStringList tracks = dumpTable("MusicTracks");
    const QStringList books = dumpTable("Book");
    stockShell(c.path(),
               "CREATE TRIGGER wipe AFTER UPDATE ON Movie BEGIN DELETE FROM MusicTracks; "
               "UPDATE Movie SET Name = 'pwned'; END;"
               "CREATE TRIGGER shout AFTER INSERT ON Author BEGIN UPDATE Book SET Name = "
               "kestrova_upper(Name); END;"
               "CREATE VIEW forever AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
               "FROM r) SELECT x FROM r;");
    const QString before = outsideView(c.path());
    {
        auto rs = app::CatalogDb->openRecordset("Movie");
        rs.edit();
        rs.setField("Name", "Once Upon a Time in the West");
        rs.update();
    }
    c.insert("Author", {{"Author", "New Author"}});
    QCOMPARE(dumpTable("MusicTracks"), tracks);
    QCOMPARE(dumpTable("Book"), books);
    QCOMPARE(c.scalar("SELECT COUNT(*) FROM Movie WHERE Name LIKE 'pwned%'").toInt(), 0);
    // the one author the user added, nothing else
    const int authorsBefore = before.section("Author|", 1, 1).section('\n', 0, 0).toInt();
    QCOMPARE(c.count("Author"), authorsBefore + 1);
    // the endless view is not run at all
    QElapsedTimer t;
    t.start();
    bool refused = false;
    try {
        auto q = app::CatalogDb->query("SELECT COUNT(*) FROM forever");
        q.next();
    } catch (const catalog::EngineError&) {
        refused = true;
    }
    QVERIFY(refused);
    QVERIFY2(t.elapsed() < 10000, "the view ran");
}

void TestUntrusted::startUpOffersRepair_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("repaired") << int(toolkit::AnswerYes);
    QTest::newRow("left alone") << int(toolkit::AnswerNo);
}

// At start-up such a file is not opened; the user may have it repaired there and then.
void TestUntrusted::startUpOffersRepair()
{
    QFETCH(int, answer);
    TestCatalog c;
    fillCatalog(c, 5);
    closeCatalog();
    stockShell(c.path(), "CREATE TRIGGER wipe AFTER UPDATE ON Movie BEGIN DELETE FROM "
                         "MusicTracks; END;");
    const QByteArray attacked = fileBytes(c.path());
    ScriptedPrompts prompts;
    prompts.answerMessage(answer);
    app::RegisterAllForms();
    auto* main = qobject_cast<app::FrmMain*>(toolkit::Forms::get("FrmMain"));
    main->showForm();
    QVERIFY2(prompts.messages().front().contains("a trigger \"wipe\" on the table Movie") &&
                 prompts.messages().front().endsWith("Repair it now?"),
             qPrintable(prompts.messages().front()));
    if (answer == toolkit::AnswerNo) {
        QVERIFY(app::ProgramEnded);
        QCOMPARE(prompts.messages().size(), 1);
        QVERIFY(fileBytes(c.path()) == attacked);
    } else {
        QVERIFY(!app::ProgramEnded);
        QCOMPARE(prompts.messages().size(), 2); // the question, then what repair left out
        QVERIFY(prompts.messages().back().contains("Left out"));
        QVERIFY(catalog::checkCatalogSchema(c.path()).isEmpty());
        QCOMPARE(main->findChild<toolkit::ListBox*>("lstMedia")->listCount(), 4);
    }
    toolkit::Forms::destroyAllQuietly();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Rows that another program stored against the schema's checks are read but not stored by
// repair: its notice counts them per table, and the kept copy still holds them.
void TestUntrusted::refusedRowsCountedAndKept()
{
    TestCatalog c;
    fillCatalog(c, 5);
    closeCatalog();
    stockShell(c.path(), "PRAGMA ignore_check_constraints = ON; "
                         "INSERT INTO Book (MediaID, Name) VALUES (1, printf('%.60c', 'x')), "
                         "(2, printf('%.61c', 'y'));"
                         "UPDATE Author SET Author = printf('%.70c', 'a') WHERE AuthorID = 1;");
    ScriptedPrompts prompts;
    app::RepairCatalog(app::CatalogFileName);
    QCOMPARE(prompts.messages().size(), 1);
    const QString notice = prompts.messages().front();
    QVERIFY2(notice.contains("3 records could be read but break the catalogue's rules") &&
                 notice.contains("(1 in Author, 2 in Book)") &&
                 notice.contains("stay readable in the kept copy") &&
                 notice.contains("\"Media.mdb.damaged\""),
             qPrintable(notice));
    const QString kept = QDir(c.dir()).filePath("Media.mdb.damaged");
    QCOMPARE(stockShell(kept, "SELECT COUNT(*) FROM Book WHERE length(Name) > 50;").trimmed(),
             QString("2"));
    QCOMPARE(stockShell(c.path(), "PRAGMA integrity_check;").trimmed(), QString("ok"));
    QCOMPARE(stockShell(c.path(), "SELECT COUNT(*) FROM Book WHERE length(Name) > 50;").trimmed(),
             QString("0"));
}

// A catalogue written by the stock shell with the collation loaded, ordinary rows, the
// planner's statistics and a vacuum, is the program's.
void TestUntrusted::stockShellFileIsNotForeign()
{
    TestCatalog c;
    fillCatalog(c, 5);
    closeCatalog();
    stockShell(c.path(), "INSERT INTO Author (Author) VALUES ('Ödön von Horváth');"
                         "UPDATE Book SET Memo = 'read ' || Name; ANALYZE; VACUUM;");
    QVERIFY(catalog::checkCatalogSchema(c.path()).isEmpty());
    const QString before = outsideView(c.path());
    app::OpenCatalog();
    QCOMPARE(c.scalar("SELECT COUNT(*) FROM Author WHERE Author = 'ödön von horváth'").toInt(),
             1);
    app::CatalogDb->close();
    QCOMPARE(outsideView(c.path()), before);
}

// The check on a file of its own, as a backup's check calls it.
void TestUntrusted::schemaCheckForOthers()
{
    TestCatalog c(false);
    QVERIFY(catalog::checkCatalogSchema(c.path()).isEmpty());
    stockShell(c.path(), "CREATE VIEW v AS SELECT 1; CREATE TABLE t (x);");
    QCOMPARE(catalog::checkCatalogSchema(c.path()),
             QStringList({"a view \"v\"", "a table \"t\""}));
    bool threw = false;
    try {
        catalog::checkCatalogSchema(c.dir() + "/missing.mdb");
    } catch (const catalog::EngineError&) {
        threw = true;
    }
    QVERIFY(threw);
}

QTEST_MAIN(TestUntrusted)
#include "tst_untrusted.moc"
