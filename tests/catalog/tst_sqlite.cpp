/*
 * Exercises the SQLite wrapper against a small database file that is built afresh for each test:
 * error codes, transactions, statement lifetime, value binding and the statement cache. Failures
 * are caught as values through errorOf, so a test can compare the code, number and text of what
 * was thrown. Where the wrapper's own word is not enough, the tests look past it, through a second
 * connection to the same file or through sqlite3_next_stmt, which walks the statements still alive
 * on a connection.
 */
#include "catalog/Currency.h"
#include "catalog/Sqlite.h"

#include <QTemporaryDir>
#include <QTest>

using namespace catalog;

namespace {

// The error a piece of code throws, or none.
std::optional<sql::Error> errorOf(const std::function<void()>& fn)
{
    // Only sql::Error is turned into a value; another exception type passes through and fails the
    // test that called this.
    try {
        fn();
    } catch (const sql::Error& e) {
        return e;
    }
    return std::nullopt;
}

// The table name is pasted into the SQL as it stands, so callers pass plain identifiers only.
int rows(const sql::Connection& c, const QString& table)
{
    return int(c.scalar(QString("SELECT count(*) FROM %1").arg(table)));
}

} // namespace

class TestSqliteWrapper : public QObject {
    Q_OBJECT
private slots:
    void init();
    void errorCodes_data();
    void errorCodes();
    void openFailureKeepsCode();
    void oneStatementOnly();
    void transactionRollsBackUnlessCommitted_data();
    void transactionRollsBackUnlessCommitted();
    void statementsAreFinalized();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void preparedOncePerText();

private:
    // Owns the directory that holds m_path; replacing it in init removes the directory of the test
    // before.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

// Qt Test calls this before each test function and each data row, so a row that changes the tables
// cannot affect the next one. The tables carry one constraint for each kind of failure in
// errorCodes_data, and each holds a single row to collide with.
void TestSqliteWrapper::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath("t.db");
    sql::Connection c(m_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "Setting up");
    c.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, n INTEGER "
           "CHECK (n < 10));"
           "CREATE TABLE k (a INTEGER, b INTEGER, PRIMARY KEY (a, b)) WITHOUT ROWID;"
           "INSERT INTO t (id, name, n) VALUES (1, 'one', 1);"
           "INSERT INTO k VALUES (1, 1);");
}

void TestSqliteWrapper::errorCodes_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("duplicate");
    QTest::addRow("unique index") << "INSERT INTO t (name) VALUES ('one')"
                                  << SQLITE_CONSTRAINT_UNIQUE << int(ErrDuplicate) << true;
    // The column id is an INTEGER PRIMARY KEY, which SQLite makes an alias of the rowid; a clash
    // on it must still count as a duplicate key, just like one on the unique name.
    QTest::addRow("rowid key") << "INSERT INTO t (id, name) VALUES (1, 'two')"
                               << SQLITE_CONSTRAINT_PRIMARYKEY << int(ErrDuplicate) << true;
    QTest::addRow("primary key of two fields") << "INSERT INTO k VALUES (1, 1)"
                                               << SQLITE_CONSTRAINT_PRIMARYKEY
                                               << int(ErrDuplicate) << true;
    // Constraint failures other than a repeated key map to ErrInternal, so isDuplicateKey has to
    // tell them apart although they share SQLite's primary constraint code.
    QTest::addRow("not null") << "INSERT INTO t (name) VALUES (NULL)"
                              << SQLITE_CONSTRAINT_NOTNULL << int(ErrInternal) << false;
    QTest::addRow("check") << "INSERT INTO t (name, n) VALUES ('x', 11)"
                           << SQLITE_CONSTRAINT_CHECK << int(ErrInternal) << false;
    QTest::addRow("no such table") << "SELECT * FROM nothing" << SQLITE_ERROR << int(ErrInternal)
                                   << false;
}

void TestSqliteWrapper::errorCodes()
{
    QFETCH(QString, sql);
    QFETCH(int, code);
    QFETCH(int, number);
    QFETCH(bool, duplicate);
    sql::Connection c(m_path, SQLITE_OPEN_READWRITE, "Saving");
    // Preparing and stepping are both inside the lambda, because the rows fail at different
    // points: the missing table is refused when the statement is prepared, the constraints only
    // when it runs.
    const auto e = errorOf([&] {
        sql::Statement st(c, sql);
        st.step();
    });
    QVERIFY(e);
    QCOMPARE(e->code(), code);
    QCOMPARE(e->number(), number);
    QCOMPARE(e->isDuplicateKey(), duplicate);
    // The operation given to the connection, "Saving", becomes the prefix of the error text.
    QVERIFY2(e->text().startsWith("Saving: "), qPrintable(e->text()));
    QVERIFY(!e->message().isEmpty());
    // the connection's own exec reports the same
    const auto viaExec = errorOf([&] { c.exec(sql); });
    // The first attempt failed and changed nothing, so running the same SQL again meets the same
    // tables and must fail with the same code.
    QVERIFY(viaExec);
    QCOMPARE(viaExec->code(), code);
}

void TestSqliteWrapper::openFailureKeepsCode()
{
    const auto e = errorOf([&] {
        // The directory "missing" does not exist, so SQLite cannot open the file.
        sql::Connection c(m_dir->filePath("missing/t.db"), SQLITE_OPEN_READWRITE, "Opening");
    });
    QVERIFY(e);
    QCOMPARE(e->primaryCode(), SQLITE_CANTOPEN);
    QCOMPARE(e->number(), int(ErrIo));
}

void TestSqliteWrapper::oneStatementOnly()
{
    sql::Connection c(m_path, SQLITE_OPEN_READWRITE, "Reading");
    // Zero stands for "nothing thrown", so a wrapper that accepted the text would fail the
    // comparison below.
    int number = 0;
    try {
        sql::Statement st(c, "SELECT 1; DELETE FROM t");
    } catch (const EngineError& e) {
        number = e.number();
    }
    QCOMPARE(number, int(ErrBadRecordSource));
    // The row from init is still there, which shows that the DELETE after the semicolon did not
    // run.
    QCOMPARE(rows(c, "t"), 1);
}

void TestSqliteWrapper::transactionRollsBackUnlessCommitted_data()
{
    QTest::addColumn<bool>("commit");
    QTest::addColumn<bool>("throwInside");
    QTest::addColumn<int>("expected");
    // The table starts with one row, so 2 means the insert was kept and 1 that it was rolled back.
    QTest::addRow("committed") << true << false << 2;
    QTest::addRow("left without commit") << false << false << 1;
    QTest::addRow("left by an exception") << false << true << 1;
}

void TestSqliteWrapper::transactionRollsBackUnlessCommitted()
{
    QFETCH(bool, commit);
    QFETCH(bool, throwInside);
    QFETCH(int, expected);
    sql::Connection c(m_path, SQLITE_OPEN_READWRITE, "Saving");
    // A second connection sees only what is committed, whereas c would also see its own pending
    // insert.
    sql::Connection other(m_path, SQLITE_OPEN_READWRITE, "Watching");
    try {
        sql::Transaction t(c);
        c.exec("INSERT INTO t (name) VALUES ('two')");
        QVERIFY(c.inTransaction());
        QCOMPARE(rows(other, "t"), 1); // not visible before the commit
        // The insert of 'two' has already succeeded at this point, so the rollback has something
        // to undo when the duplicate throws.
        if (throwInside)
            c.exec("INSERT INTO t (name) VALUES ('one')"); // a duplicate
        if (commit)
            t.commit();
    } catch (const sql::Error& e) {
        QVERIFY(throwInside);
        QVERIFY(e.isDuplicateKey());
    }
    // By now t has been destroyed, at the end of the try block or while the exception unwound it,
    // and that must have ended the transaction in each of the three rows.
    QVERIFY(!c.inTransaction());
    QCOMPARE(rows(other, "t"), expected);
    // a later transaction on the same connection is not disturbed
    sql::Transaction again(c);
    again.commit();
}

void TestSqliteWrapper::statementsAreFinalized()
{
    sql::Connection c(m_path, SQLITE_OPEN_READWRITE, "Reading");
    {
        sql::Statement a(c, "SELECT name FROM t");
        QVERIFY(a.step());
        // The row that a had reached moves along with the statement: b reads "one" without a step
        // of its own.
        sql::Statement b = std::move(a); // moved, not finalized twice
        QVERIFY(!a);
        QCOMPARE(b.text(0), QString("one"));
        // A null second argument asks for the first statement on the connection, so a null result
        // further down means that none is left.
        QVERIFY(sqlite3_next_stmt(c.get(), nullptr) != nullptr);
    }
    QCOMPARE(sqlite3_next_stmt(c.get(), nullptr), nullptr);
    // a statement that failed to prepare leaves nothing behind either
    QVERIFY(errorOf([&] { sql::Statement st(c, "SELECT nonsense FROM t"); }));
    QCOMPARE(sqlite3_next_stmt(c.get(), nullptr), nullptr);
}

void TestSqliteWrapper::valuesRoundTrip_data()
{
    QTest::addColumn<QVariant>("in");
    QTest::addColumn<QString>("storageClass");
    QTest::addColumn<QVariant>("out");
    QTest::addRow("null") << QVariant() << "null" << QVariant();
    QTest::addRow("bool") << QVariant(true) << "integer" << QVariant(qlonglong(1));
    QTest::addRow("int") << QVariant(-7) << "integer" << QVariant(qlonglong(-7));
    // The largest 64-bit value shows that integers are neither narrowed to int nor passed through
    // a double.
    QTest::addRow("int64") << QVariant(qlonglong(INT64_MAX)) << "integer"
                           << QVariant(qlonglong(INT64_MAX));
    QTest::addRow("double") << QVariant(2.5) << "real" << QVariant(2.5);
    // The amount is stored as the integer inside Currency and comes back as a plain qlonglong, not
    // as a Currency.
    QTest::addRow("currency") << QVariant::fromValue(Currency{123456}) << "integer"
                              << QVariant(qlonglong(123456));
    QTest::addRow("date") << QVariant(QDate(2024, 5, 1)) << "text" << QVariant("2024-05-01");
    QTest::addRow("text") << QVariant("Ünïcode") << "text" << QVariant("Ünïcode");
    // The length is given because the bytes contain a zero. For a blob, value() yields text
    // decoded as UTF-8, which loses the invalid 0xff, so the raw bytes are compared separately
    // through bytes().
    QTest::addRow("bytes") << QVariant(QByteArray("\xff\x00z", 3)) << "blob"
                           << QVariant(QString::fromUtf8(QByteArray("\xff\x00z", 3)));
}

void TestSqliteWrapper::valuesRoundTrip()
{
    QFETCH(QVariant, in);
    QFETCH(QString, storageClass);
    QFETCH(QVariant, out);
    sql::Connection c(m_path, SQLITE_OPEN_READWRITE, "Reading");
    // Both columns use parameter 1, so one bind supplies the value and the storage class SQLite
    // gave it.
    sql::Statement st(c, "SELECT typeof(?1), ?1");
    st.bind(1, in);
    QVERIFY(st.step());
    QCOMPARE(st.text(0), storageClass);
    QCOMPARE(st.value(1), out);
    if (in.typeId() == QMetaType::QByteArray)
        QCOMPARE(st.bytes(1), in.toByteArray());
    // reset clears the binding for the next use
    st.reset();
    // An unbound parameter is NULL; had the old value survived the reset, typeof would still name
    // its class.
    QVERIFY(st.step());
    QCOMPARE(st.text(0), QString("null"));
}

void TestSqliteWrapper::preparedOncePerText()
{
    sql::Connection c(m_path, SQLITE_OPEN_READWRITE, "Reading");
    const QString text = "SELECT name FROM t WHERE id = ?";
    // Kept as a bare pointer only to compare identity later; the cache still owns the statement.
    sqlite3_stmt* first = nullptr;
    {
        auto st = c.prepared(text, "Reading a name");
        st->bind(1, 1);
        QVERIFY(st->step());
        first = st->get();
        // a second user of the same text while the first still holds it gets its own
        auto other = c.prepared(text, "Reading a name");
        QVERIFY(other->get() != first);
    }
    {
        auto again = c.prepared(text, "Reading again");
        // Locals are destroyed in reverse order, so other went back first and st, holding first,
        // went back last.
        QCOMPARE(again->get(), first); // the last one given back, not prepared anew
        // handed back reset, with its bindings cleared: id = NULL finds nothing
        QVERIFY(!again->step());
        // errors name the new user's operation
        const auto e = errorOf([&] {
            auto bad = c.prepared("INSERT INTO t (name) VALUES ('one')", "Saving a name");
            bad->step();
        });
        QVERIFY(e);
        QVERIFY2(e->text().startsWith("Saving a name: "), qPrintable(e->text()));
    }
    int statements = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(c.get(), nullptr); s; s = sqlite3_next_stmt(c.get(), s))
        ++statements;
    // Nothing is in use except what the cache holds; the INSERT is kept although its step failed.
    QCOMPARE(statements, 3); // two of the SELECT, one INSERT: kept for the next use
    // Each pass gives its statement back before the next asks for one, so a hundred uses must add
    // none to the three.
    for (int i = 0; i < 100; ++i) {
        auto st = c.prepared(text, "Reading a name");
        st->bind(1, 1);
        QVERIFY(st->step());
    }
    statements = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(c.get(), nullptr); s; s = sqlite3_next_stmt(c.get(), s))
        ++statements;
    QCOMPARE(statements, 3);
    c.close(); // finalizes the cached statements; a closed connection leaks nothing
    QVERIFY(!c.isOpen());
}

QTEST_GUILESS_MAIN(TestSqliteWrapper)
#include "tst_sqlite.moc"
