#include "RepairFixture.h"
#include "catalog/Database.h"
#include "catalog/DatabaseHandle.h"
#include "catalog/Repair.h"
#include "catalog/Work.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QTest>

namespace {

constexpr const char* Compact = "_MDBFIX_.MDB";

// A catalogue of some megabytes (its copy takes several steps), sound or with a damaged page.
void bigCatalogue(TestCatalog& c, bool damaged)
{
    prepareForRepair(c, 20, false);
    stockShell(c.path(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                         "i < 20000) INSERT INTO Book (MediaID, Name, Memo) SELECT 1, 'Book ' || "
                         "i, printf('%.200c', 'm') FROM n;");
    if (!damaged)
        return;
    app::OpenCatalog();
    const QList<int> leaves = pagesOf("Book", "leaf");
    closeCatalog();
    damagePage(c.path(), leaves.at(leaves.size() / 2));
}

// What a query that never ends does to an unwatched or a watched connection.
const char* Endless = "WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
                      "SELECT count(*) FROM r";

int errorOf(const std::function<void()>& fn, QString* text = nullptr)
{
    try {
        fn();
    } catch (const catalog::EngineError& e) {
        if (text)
            *text = e.text();
        return e.number();
    }
    return 0;
}

} // namespace

class TestCancel : public QObject {
    Q_OBJECT
private slots:
    void repairStoppedLeavesFile_data();
    void repairStoppedLeavesFile();
    void noStatementRunsForEver();
    void eachStepHasTheWholeBound();
    void watchedWorkIsStoppedByItsCancel();
};

void TestCancel::repairStoppedLeavesFile_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("when");
    QTest::newRow("sound, at once") << false << "first";
    QTest::newRow("sound, while pages are copied") << false << "copy";
    QTest::newRow("damaged, at once") << true << "first";
    QTest::newRow("damaged, while tables are carried") << true << "tables";
    QTest::newRow("damaged, while pages are copied") << true << "copy";
}

// Cancel at any point of a repair: the catalogue stays byte for byte as it was and nothing is
// left beside it; the progress seen before only went forward.
void TestCancel::repairStoppedLeavesFile()
{
    QFETCH(bool, damaged);
    QFETCH(QString, when);
    TestCatalog c;
    bigCatalogue(c, damaged);
    const QByteArray before = fileBytes(c.path());
    const QStringList entries = folderEntries(c.dir());

    qint64 lastDone = -1, lastTotal = 0;
    bool monotonic = true;
    catalog::WorkWatch* w = nullptr;
    catalog::WorkWatch watch(
        [&] {
            if (w->total() == lastTotal && w->done() < lastDone)
                monotonic = false;
            lastDone = w->done();
            lastTotal = w->total();
            const bool copying = w->total() > int(catalog::catalogSchema().size());
            const bool tables = w->total() == int(catalog::catalogSchema().size()) &&
                                w->done() >= 5;
            if (when == "first" || (when == "copy" && copying) || (when == "tables" && tables))
                w->cancel();
        },
        0);
    w = &watch;
    QString text;
    const int error = errorOf(
        [&] {
            catalog::CatalogRepair repair(c.path(), Compact);
            repair.setWatch(&watch);
            repair.repair();
            repair.compact();
            repair.replace();
        },
        &text);
    QCOMPARE(error, int(catalog::ErrCancelled));
    QVERIFY2(text.contains("stopped") && text.contains("nothing was changed"), qPrintable(text));
    QVERIFY(monotonic);
    QVERIFY(fileBytes(c.path()) == before);
    QCOMPARE(folderEntries(c.dir()), entries);
    // and the next repair goes through
    catalog::CatalogRepair again(c.path(), Compact);
    QCOMPARE(again.repair(), damaged);
    again.compact();
    QVERIFY(again.replace());
}

// A step that works longer than the bound is stopped with its own error; the connection goes
// on working.
void TestCancel::noStatementRunsForEver()
{
    TestCatalog c;
    c.insert("Format", {{"Format", "DVD"}});
    app::CatalogDb->handle().connection.setStepBound(300);
    QElapsedTimer t;
    t.start();
    QString text;
    QCOMPARE(errorOf([] { app::CatalogDb->query(Endless).next(); }, &text),
             int(catalog::ErrTooLong));
    QVERIFY2(t.elapsed() < 20000, "the bound did not stop the statement");
    QVERIFY2(text.contains("File, Repair Database"), qPrintable(text));
    QCOMPARE(c.count("Format"), 1);
}

// The bound is for one step: a fill whose rows each take a moment, with pauses between them
// longer than the bound, runs to its end.
void TestCancel::eachStepHasTheWholeBound()
{
    TestCatalog c;
    app::CatalogDb->handle().connection.setStepBound(100);
    auto q = app::CatalogDb->query(
        "SELECT (WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r "
        "WHERE x < 19999 + t.n) SELECT count(*) FROM r) FROM (SELECT 1 AS n UNION ALL "
        "SELECT 1 UNION ALL SELECT 1 UNION ALL SELECT 1) AS t"); // worked out again per row
    int rows = 0;
    QCOMPARE(errorOf([&] {
                 while (q.next()) {
                     QCOMPARE(q.integer(0), 20000);
                     ++rows;
                     QThread::msleep(150);
                 }
             }),
             0);
    QCOMPARE(rows, 4);
}

// Watched work is not bounded in time: the user's Cancel stops it, the transaction it was in
// is undone, and afterwards the bound holds again.
void TestCancel::watchedWorkIsStoppedByItsCancel()
{
    TestCatalog c;
    app::CatalogDb->handle().connection.setStepBound(100);
    QElapsedTimer t;
    catalog::WorkWatch* w = nullptr;
    int ticks = 0;
    catalog::WorkWatch watch(
        [&] {
            ++ticks;
            if (t.elapsed() > 600)
                w->cancel();
        },
        10);
    w = &watch;
    {
        catalog::Transaction transaction(*app::CatalogDb);
        c.insert("Format", {{"Format", "Betamax"}});
        catalog::WatchedWork work(*app::CatalogDb, watch);
        t.start();
        QCOMPARE(errorOf([] { app::CatalogDb->query(Endless).next(); }), int(catalog::ErrCancelled));
        QVERIFY(t.elapsed() >= 600); // not stopped by the bound
        QVERIFY(ticks > 3);
    }
    QCOMPARE(c.count("Format"), 0);
    QCOMPARE(errorOf([] { app::CatalogDb->query(Endless).next(); }), int(catalog::ErrTooLong));
}

QTEST_MAIN(TestCancel)
#include "tst_cancel.moc"
