#pragma once

// The catalogue layer's one wrapper over SQLite's C API: a connection, a statement and a
// transaction that clean up after themselves, and one error type. Private to src/catalog;
// nothing above this layer sees an SQLite handle.

#include "catalog/EngineError.h"
#include "catalog/Work.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QHash> // std::hash<QString>
#include <QString>
#include <QVariant>
#include <memory>
#include <unordered_map>
#include <vector>

namespace catalog::sql {

// A failure reported by SQLite. It is an EngineError, so callers above the layer see a number
// and a text for the user; code() keeps SQLite's extended result code, so that code inside the
// layer tells failures apart (a duplicate key, damage, a lock) without reading messages.
class Error : public EngineError {
public:
    // what: the operation, as the user would name it ("Saving a row of Book").
    Error(int code, const QString& message, const QString& what);
    // The same with a text of the caller's, where it knows the cause better than SQLite.
    Error(int code, const QString& message, const QString& what, const QString& text);
    // The connection's last error for the result code rc (db may be null).
    static Error of(sqlite3* db, int rc, const QString& what);

    int code() const { return m_code; }
    int primaryCode() const { return m_code & 0xff; }
    const QString& message() const { return m_message; } // SQLite's own words
    bool isDuplicateKey() const
    {
        return m_code == SQLITE_CONSTRAINT_UNIQUE || m_code == SQLITE_CONSTRAINT_PRIMARYKEY;
    }
    bool isDamage() const
    {
        return primaryCode() == SQLITE_CORRUPT || primaryCode() == SQLITE_NOTADB;
    }

private:
    int m_code;
    QString m_message;
};

class Connection;
class CachedStatement;
struct StepGuard;

// One prepared statement. It owns its sqlite3_stmt, which is finalized with it. step() throws
// on failure; stepCode() returns SQLite's result code for callers that handle damage row by
// row themselves.
class Statement {
public:
    Statement() = default;
    // Prepares exactly one statement; text after it is refused. Errors name what, or the
    // connection's operation.
    Statement(const Connection& c, const QString& sql);
    Statement(const Connection& c, const QString& sql, const QString& what);
    Statement(Statement&&) noexcept = default;
    Statement& operator=(Statement&&) noexcept = default;

    sqlite3_stmt* get() const { return m_st.get(); }
    explicit operator bool() const { return bool(m_st); }
    void setWhat(const QString& what) { m_what = what; }

    // 1-based positions. A QVariant binds by its type: null, bool and integers, double,
    // Currency (its units), QDate (ISO text), QByteArray (blob), anything else as UTF-8 text.
    void bind(int position, const QVariant& value);
    void bindNull(int position);
    void bindInt64(int position, qint64 value);
    void bindText(int position, const QByteArray& utf8);
    void bindValue(int position, const sqlite3_value* value);

    bool step(); // true: a row is there; false: done
    int stepCode();
    // Back to the start, bindings cleared, ready for the next use.
    void reset();
    bool isReadOnly() const { return sqlite3_stmt_readonly(get()) != 0; }

    int columnCount() const { return sqlite3_column_count(get()); }
    QString columnName(int column) const;
    int columnType(int column) const { return sqlite3_column_type(get(), column); }
    bool isNull(int column) const { return columnType(column) == SQLITE_NULL; }
    qint64 int64(int column) const { return sqlite3_column_int64(get(), column); }
    double real(int column) const { return sqlite3_column_double(get(), column); }
    QString text(int column) const;
    // The column's text as the engine holds it, valid until the next step; empty for null.
    QByteArrayView utf8(int column) const;
    QByteArray bytes(int column) const; // the stored bytes, unchanged
    // The value as stored: null, qlonglong, double or QString.
    QVariant value(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
    };
    [[noreturn]] void failStep(int rc) const;
    std::unique_ptr<sqlite3_stmt, Finalizer> m_st;
    sqlite3* m_db = nullptr;
    StepGuard* m_guard = nullptr;
    QString m_what;
};

// One connection, closed with the object. Opening turns on extended result codes, a busy
// timeout and the catalogue's collation and functions, which every index of a catalogue needs.
class Connection {
public:
    Connection() = default;
    // what: names the operation in error texts ("Opening the catalogue "Media.mdb"").
    // busyMs: how long a statement waits for another connection's lock before it fails.
    Connection(const QString& path, int flags, const QString& what, int busyMs = 3000);
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&&) noexcept = default;

    sqlite3* get() const { return m_db.get(); }
    bool isOpen() const { return bool(m_db); }
    void close();

    const QString& what() const { return m_what; }
    void setWhat(const QString& what) { m_what = what; }

    // Runs SQL text without results; it may hold several statements.
    void exec(const QString& sql) const;
    // For a fresh file of the program's own that is thrown away on any failure and flushed
    // whole by the caller: no rollback journal and no syncs. Defensive mode refuses to turn the
    // journal off, and guards nothing here: the file holds only what this connection writes.
    void writeWithoutJournal() const;
    // The value of the first column of the first row, 0 without a row.
    qint64 scalar(const QString& sql) const;
    // A statement for the text, prepared once per connection and reused: taken from the
    // connection's cache (or prepared when none is free there) and put back, reset, when the
    // CachedStatement goes. Two users of one text at a time get a statement each.
    CachedStatement prepared(const QString& sql, const QString& what) const;
    bool inTransaction() const { return isOpen() && !sqlite3_get_autocommit(get()); }
    qint64 lastInsertRowid() const { return sqlite3_last_insert_rowid(get()); }
    bool isReadOnly() const { return sqlite3_db_readonly(get(), "main") == 1; }

    // Throws this connection's last error for the result code rc.
    [[noreturn]] void fail(int rc) const;

    // No statement runs for ever: a step that works longer than the bound without giving a
    // row stops with ErrTooLong. While long work the user started is watched (a WorkWatch,
    // null to end), the watch decides instead: its tick runs now and then and its Cancel stops
    // the step with ErrCancelled.
    static constexpr int DefaultStepBoundMs = 120000;
    void setStepBound(int ms);
    void setWatch(WorkWatch* watch);
    WorkWatch* watch() const;
    StepGuard* guard() const { return m_guard.get(); }

private:
    friend class CachedStatement;
    // Texts are added until there are MaxTexts of them and leave only with close(); a loan
    // keeps its text's slot, so giving back costs no second lookup. generation tells a loan
    // that outlived close() to drop its statement instead.
    struct Cache {
        std::unordered_map<QString, std::vector<Statement>> byText;
        quint64 generation = 0;
    };
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    // before m_db: SQLite's progress handler points at it until the connection closes
    std::unique_ptr<StepGuard> m_guard;
    std::unique_ptr<sqlite3, Closer> m_db;
    // after m_db, so the statements are finalized before the connection closes
    std::unique_ptr<Cache> m_cache = std::make_unique<Cache>();
    QString m_what;
};

// What a connection's progress handler watches: the step under way, and the user's watch.
struct StepGuard {
    // Each step counts itself; the progress handler starts the clock when it first sees a new
    // count. Reading the clock at every step cost a quarter of a fill of 10,000 short rows.
    QElapsedTimer step;
    quint64 steps = 0;
    quint64 timedStep = 0;
    int boundMs = Connection::DefaultStepBoundMs;
    WorkWatch* watch = nullptr;
    int stoppedFor = 0; // the error number of the last interruption: ErrCancelled, ErrTooLong
};

// A statement on loan from its connection's cache; use it as a Statement. It must not outlive
// the Connection object it came from.
class CachedStatement {
public:
    CachedStatement(CachedStatement&& other) noexcept = default;
    CachedStatement& operator=(CachedStatement&&) = delete;
    ~CachedStatement();

    Statement& operator*() { return m_st; }
    Statement* operator->() { return &m_st; }

private:
    friend class Connection;
    CachedStatement(Connection::Cache* cache, std::vector<Statement>* slot, Statement st)
        : m_cache(cache), m_slot(slot), m_generation(cache->generation), m_st(std::move(st)) {}
    Connection::Cache* m_cache;
    std::vector<Statement>* m_slot; // null: a text past the cache's size, finalized after use
    quint64 m_generation;
    Statement m_st;
};

// A transaction on one connection: begun on construction, stored by commit(), undone by the
// destructor when commit() was not reached (an exception, an early return). The only place in
// the program that writes BEGIN, COMMIT and ROLLBACK; catalog::Transaction is its public face.
class Transaction {
public:
    enum Kind { Deferred, Immediate };
    // what: names the operation in error texts; empty for the connection's own.
    explicit Transaction(const Connection& c, Kind kind = Immediate, const QString& what = {});
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // what: names the operation in an error text; empty for the one given at the start.
    void commit(const QString& what = {});
    // Undoes now instead of at the end of the scope; never throws.
    void rollback() noexcept;
    bool isOpen() const { return m_open; }

private:
    void run(const char* sql, const QString& what) const;
    const Connection& m_c;
    QString m_what;
    bool m_open = true;
};

} // namespace catalog::sql
