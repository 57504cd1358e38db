/*
 * Opens SQLite connections with restrictive settings, runs statements and transactions on them,
 * and turns result codes into errors with texts for the user. A Connection owns the handle, a
 * cache of prepared statements and a StepGuard shared with its statements and the progress
 * handler. step(), stepCode() and exec() start the guard's clock, the handler stops the engine and
 * notes why, and the failure path reads that note before it falls back to Error::of(). prepared()
 * lends statements that CachedStatement's destructor puts back unless close() came between. A
 * Transaction begins on construction and is rolled back on destruction unless commit() succeeded.
 */
#include "catalog/Sqlite.h"

#include "catalog/Currency.h"
#include "catalog/SqliteFunctions.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalog::sql {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(catalog::Sqlite)
};

// The low byte of an extended code is its primary code, so one case covers a whole family: 2067
// (SQLITE_CONSTRAINT_UNIQUE) & 0xff is 19, SQLITE_CONSTRAINT.
int numberFor(int code)
{
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        return ErrNotADatabase;
    case SQLITE_CORRUPT:
        return ErrDamaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrInUse;
    case SQLITE_READONLY:
        return ErrReadOnly;
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return ErrIo;
    // The full code is compared here, since the primary one cannot tell a duplicate from a failed
    // NOT NULL or CHECK, which end as internal errors.
    case SQLITE_CONSTRAINT:
        return (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
            ? ErrDuplicate
            : ErrInternal;
    default:
        return ErrInternal;
    }
}

// Sorts by primary code as numberFor() does. A case changed in one switch needs a look at the
// other, or an error's number and its text will disagree.
QString textFor(int code, const QString& message, const QString& what)
{
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        return Words::tr("%1: the file is not a catalogue database or is damaged.").arg(what);
    case SQLITE_CORRUPT:
        return Words::tr("%1: the catalogue file is damaged (%2). Use File, Repair Database.")
            .arg(what, message);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Words::tr("%1: the catalogue is in use by another program; try again.").arg(what);
    case SQLITE_READONLY:
        return Words::tr("%1: the catalogue file cannot be written.").arg(what);
    case SQLITE_FULL:
        return Words::tr("%1: the disk is full. Free some space on it, then try again.").arg(what);
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return Words::tr("%1: the catalogue file could not be read or written (%2).")
            .arg(what, message);
    default:
        return Words::tr("%1: %2.").arg(what, message);
    }
}

} // namespace

// ---------------------------------------------------------------- Error

Error::Error(int code, const QString& message, const QString& what)
    : EngineError(numberFor(code), textFor(code, message, what)), m_code(code), m_message(message)
{
}

namespace {
// Where SQLite can only say "unable to open database file" or "disk I/O error", the cause is
// often beside the catalogue: its folder, where the journal must be written, or the journal.
QString causeBeside(sqlite3* db, int code, const QString& what)
{
    const int primary = code & 0xff;
    if (!db || (primary != SQLITE_CANTOPEN && primary != SQLITE_IOERR &&
                primary != SQLITE_READONLY))
        return {};
    // The name is empty for an in-memory or temporary database, which has no folder to look at.
    const char* file = sqlite3_db_filename(db, "main");
    if (!file || !*file)
        return {};
    const QString path = QFile::decodeName(file);
    const QFileInfo info(path);
    const QString journal = info.fileName() + "-journal";
    struct stat st {};
    if (::lstat(QFile::encodeName(path + "-journal").constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return Words::tr(
                   "%1: the journal \"%2\" beside the catalogue is a symbolic link, which "
                   "SQLite does not follow, so no change can be stored. Remove that link (it "
                   "is no part of the catalogue), then try again.")
            .arg(what, journal);
    const QString folder = info.absolutePath();
    // AT_EACCESS asks for the effective user, the one by whom opening and creating files is
    // judged, where the default would ask for the real user.
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) != 0) {
        // Copied at once, before a later call can change errno.
        const int err = errno;
        const QString why = err == EROFS ? Words::tr("its disk is mounted read-only")
                                         : Words::tr("you may not write to it");
        return Words::tr("%1: the folder \"%2\" cannot be written (%3), and SQLite must write its "
                         "journal \"%4\" there while it stores a change. Make the folder writable "
                         "for you, then try again.")
            .arg(what, folder, why, journal);
    }
    return {};
}
} // namespace

Error Error::of(sqlite3* db, int rc, const QString& what)
{
    // with extended codes on, the connection's own code is the more precise one
    int code = rc;
    // The connection may hold the error of another call, so its code counts just when the primary
    // parts agree: rc 19 with 2067 on the connection gives 2067, while rc 5 with 2067 stays 5.
    if (db && (sqlite3_extended_errcode(db) & 0xff) == (rc & 0xff))
        code = sqlite3_extended_errcode(db);
    const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    const QString cause = causeBeside(db, code, what);
    if (!cause.isEmpty())
        return Error(code, message, what, cause);
    return Error(code, message, what);
}

// The text is taken as it stands and what is not added to it; the error number still comes from
// the code.
Error::Error(int code, const QString& message, const QString& what, const QString& text)
    : EngineError(numberFor(code), text), m_code(code), m_message(message)
{
    Q_UNUSED(what);
}

// ---------------------------------------------------------------- Statement

Statement::Statement(const Connection& c, const QString& sql) : Statement(c, sql, c.what()) {}

// The handle and the guard are borrowed from the connection, so the statement can be run only
// while that connection is open.
Statement::Statement(const Connection& c, const QString& sql, const QString& what)
    : m_db(c.get()), m_guard(c.guard()), m_what(what)
{
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    sqlite3_stmt* st = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &st, &tail);
    // Owned before the checks below, so a throw still finalizes the statement.
    m_st.reset(st);
    if (rc != SQLITE_OK)
        throw Error::of(m_db, rc, m_what);
    // White space after the statement passes, but a comment after the semicolon counts as text:
    // "SELECT 1; -- x" is refused.
    if (tail && QByteArray(tail).trimmed().size() > 0)
        throw EngineError(ErrBadRecordSource,
                          Words::tr("%1: only one statement is allowed.").arg(m_what));
    if (!st) // only a comment or white space
        throw EngineError(ErrBadRecordSource,
                          Words::tr("%1: the statement is empty.").arg(m_what));
}

void Statement::bind(int position, const QVariant& v)
{
    // Comes before the look at the type, so a null QVariant that has a type is stored as NULL too.
    if (!v.isValid() || v.isNull()) {
        bindNull(position);
        return;
    }
    // Stored as whole units, so an amount takes no rounding on its way through a double.
    if (v.typeId() == qMetaTypeId<Currency>()) {
        bindInt64(position, v.value<Currency>().units);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        bindInt64(position, v.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        bindInt64(position, v.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(get(), position, v.toDouble());
        break;
    case QMetaType::QDate:
        bindText(position, v.toDate().toString(Qt::ISODate).toUtf8());
        break;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes; b is gone by the time the statement runs.
        sqlite3_bind_blob(get(), position, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    default:
        bindText(position, v.toString().toUtf8());
    }
}

void Statement::bindNull(int position) { sqlite3_bind_null(get(), position); }
void Statement::bindInt64(int position, qint64 value) { sqlite3_bind_int64(get(), position, value); }
void Statement::bindText(int position, const QByteArray& utf8)
{
    // Copied by SQLite as well, since callers pass temporaries. An empty array binds empty text,
    // not NULL.
    sqlite3_bind_text(get(), position, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}
void Statement::bindValue(int position, const sqlite3_value* value)
{
    sqlite3_bind_value(get(), position, value);
}

namespace {
// Restarts the clock, so the bound applies to one step and not to a whole query: 1000 rows of one
// second each stay within 120000 ms. Clearing stoppedFor keeps an earlier stop from being blamed
// for a new failure.
void startStep(StepGuard* g)
{
    if (!g)
        return;
    g->step.start();
    g->stoppedFor = 0;
}

// The words for a step that the progress handler stopped, or none when SQLite stopped for
// another reason.
std::optional<EngineError> stopped(const StepGuard* g, int rc, const QString& what)
{
    // SQLITE_INTERRUPT can also come from sqlite3_interrupt(); a stoppedFor other than 0 shows
    // that onProgress() asked for the stop.
    if ((rc & 0xff) != SQLITE_INTERRUPT || !g || !g->stoppedFor)
        return std::nullopt;
    if (g->stoppedFor == ErrCancelled)
        return EngineError(ErrCancelled,
                           Words::tr("%1: stopped, as you asked; nothing was changed.").arg(what));
    return EngineError(ErrTooLong,
                       Words::tr("%1: one step took longer than %2 seconds and was stopped; "
                                 "nothing was changed. The catalogue may hold parts that another "
                                 "program put there; File, Repair Database makes it safe.")
                           .arg(what)
                           .arg(g->boundMs / 1000));
}

// SQLite calls this in the middle of a step. A return other than 0 makes that step fail with
// SQLITE_INTERRUPT, and stoppedFor carries the reason to stopped(). With a watch set, poll() alone
// decides and the time bound is not looked at.
int onProgress(void* context)
{
    auto* g = static_cast<StepGuard*>(context);
    if (g->watch) {
        if (g->watch->poll())
            return 0;
        g->stoppedFor = ErrCancelled;
        return 1;
    }
    if (g->step.isValid() && g->step.elapsed() > g->boundMs) {
        g->stoppedFor = ErrTooLong;
        return 1;
    }
    return 0;
}

// Engine instructions between two calls of the progress handler: a few microseconds of work,
// so a Cancel is seen at once and the check costs nothing measurable.
constexpr int ProgressInstructions = 10000;
} // namespace

// stopped() is asked first, because Error::of() would report an interrupt as an internal error
// without its reason.
void Statement::failStep(int rc) const
{
    if (auto e = stopped(m_guard, rc, m_what))
        throw *e;
    throw Error::of(m_db, rc, m_what);
}

bool Statement::step()
{
    startStep(m_guard);
    const int rc = sqlite3_step(get());
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    failStep(rc);
}

// Failures other than an interrupt go back as a code, so a caller can judge them row by row.
int Statement::stepCode()
{
    startStep(m_guard);
    const int rc = sqlite3_step(get());
    if ((rc & 0xff) == SQLITE_INTERRUPT)
        failStep(rc); // stopped by the user or the bound: no caller goes on from that
    return rc;
}

void Statement::reset()
{
    // sqlite3_reset() repeats the error of the last step, which was reported then, so its result
    // is ignored. It also keeps the bindings; clearing them leaves NULL wherever the next user
    // binds nothing, not the previous user's value.
    sqlite3_reset(get());
    sqlite3_clear_bindings(get());
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(get(), column));
}

QString Statement::text(int column) const { return QString::fromUtf8(utf8(column)); }

QByteArrayView Statement::utf8(int column) const
{
    // The text must be fetched before its length: the call may convert the value, and
    // sqlite3_column_bytes() then counts the converted UTF-8 bytes.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(get(), column));
    return QByteArrayView(p, p ? sqlite3_column_bytes(get(), column) : 0);
}

QByteArray Statement::bytes(int column) const
{
    // The pointer is null for NULL and for a blob of no length; the size is 0 then, and the result
    // an empty array.
    const auto* p = static_cast<const char*>(sqlite3_column_blob(get(), column));
    return QByteArray(p, sqlite3_column_bytes(get(), column));
}

QVariant Statement::value(int column) const
{
    switch (columnType(column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(int64(column)));
    case SQLITE_FLOAT:
        return QVariant(real(column));
    case SQLITE_TEXT:
    // A blob is returned as text here; a caller that needs its exact bytes uses bytes().
    case SQLITE_BLOB:
        return QVariant(text(column));
    default:
        return {};
    }
}

// ---------------------------------------------------------------- Connection

namespace {
// A catalogue may come from someone else: what it holds is data, never code. SQLite's advice
// for files of unknown origin, as far as it fits a desktop file: no statement may corrupt the
// file on purpose, the schema may call only innocuous functions, triggers and views of the
// file never run (the catalogue has none of its own), no extension can be loaded, pages are
// checked as they are read, and no page is mapped into memory where a damaged one could be
// read past its end.
void harden(sqlite3* db, const QString& what)
{
    const std::pair<int, int> settings[] = {
        {SQLITE_DBCONFIG_DEFENSIVE, 1},
        {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
        {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
        {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
        {SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0},
    };
    for (const auto& [option, value] : settings) {
        // Starts at a value no setting has, so a library that reports success without filling it
        // in fails the comparison below.
        int now = -1;
        const int rc = sqlite3_db_config(db, option, value, &now);
        if (rc != SQLITE_OK || now != value)
            throw Error(rc == SQLITE_OK ? SQLITE_ERROR : rc,
                        Words::tr("the SQLite library refused the safe setting %1").arg(option),
                        what);
    }
    for (const char* pragma : {"PRAGMA mmap_size = 0"}) {
        const int rc = sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw Error::of(db, rc, what);
    }
}
} // namespace

Connection::Connection(const QString& path, int flags, const QString& what, int busyMs)
    : m_what(what)
{
    // Kept on the heap because the progress handler and the statements hold its plain address,
    // which stays the same when the Connection is moved.
    m_guard = std::make_unique<StepGuard>();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    m_db.reset(db); // a failed open still gives a handle, which holds the message
    if (rc != SQLITE_OK)
        throw Error::of(db, rc, what);
    // A failed open above can still bring a primary code alone, which Error::of() refines from the
    // handle; results after this line carry extended codes.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyMs);
    // Runs before the caller can prepare a statement, so no statement of the caller's works
    // without these settings. A refused one throws, and the handle is closed again.
    harden(db, what);
    registerCatalogFunctions(db);
    sqlite3_progress_handler(db, ProgressInstructions, onProgress, m_guard.get());
}

void Connection::writeWithoutJournal() const
{
    sqlite3_db_config(get(), SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
    Statement mode(*this, "PRAGMA journal_mode = OFF");
    // SQLite answers a refused change with a row naming the mode still in force, not with an
    // error, so the row itself is compared.
    if (!mode.step() || mode.text(0).compare("off", Qt::CaseInsensitive) != 0)
        throw Error(SQLITE_ERROR, Words::tr("the file's rollback journal could not be turned off"),
                    m_what);
    exec("PRAGMA synchronous = OFF");
}

// In milliseconds. The handler reads the bound at each check, so a change reaches a step already
// under way.
void Connection::setStepBound(int ms)
{
    if (m_guard)
        m_guard->boundMs = ms;
}

// The watch is borrowed: it must stay alive until another one or null is set here.
void Connection::setWatch(WorkWatch* watch)
{
    if (m_guard)
        m_guard->watch = watch;
}

WorkWatch* Connection::watch() const { return m_guard ? m_guard->watch : nullptr; }

void Connection::close()
{
    if (m_cache) {
        // Clearing the map destroys the vectors that statements on loan point back to, so the
        // generation has to change along with it.
        m_cache->byText.clear();
        ++m_cache->generation;
    }
    // sqlite3_close_v2() tolerates a statement still on loan: the handle goes once the last one is
    // finalized. m_guard is kept, because such a statement still points at it.
    m_db.reset();
}

// The clock starts once for the whole text, so several statements in it share one bound.
void Connection::exec(const QString& sql) const
{
    startStep(m_guard.get());
    const int rc = sqlite3_exec(get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return;
    if (auto e = stopped(m_guard.get(), rc, m_what))
        throw *e;
    fail(rc);
}

// A NULL in the first row reads as 0 as well, so the result cannot tell it from a missing row or a
// stored zero.
qint64 Connection::scalar(const QString& sql) const
{
    Statement st(*this, sql);
    return st.step() ? st.int64(0) : 0;
}

void Connection::fail(int rc) const { throw Error::of(get(), rc, m_what); }

CachedStatement Connection::prepared(const QString& sql, const QString& what) const
{
    // a connection's texts are few (tables times operations); past this many, the texts are
    // one-off ones and are not kept
    constexpr size_t MaxTexts = 200;
    // Stays null for a new text once the cache is full: with 199 texts it is kept, with 200 it is
    // not. The pointer remains good while the map grows, because unordered_map does not move its
    // values when it rehashes.
    std::vector<Statement>* slot = nullptr;
    const auto it = m_cache->byText.find(sql);
    if (it != m_cache->byText.end())
        slot = &it->second;
    else if (m_cache->byText.size() < MaxTexts)
        slot = &m_cache->byText[sql];
    // A slot holds idle statements alone. A second use of a text while the first is on loan finds
    // it empty and prepares another; once both are back, the slot holds two.
    if (slot && !slot->empty()) {
        Statement st = std::move(slot->back());
        slot->pop_back();
        // The statement still carries its last borrower's words, which would appear in this one's
        // errors.
        st.setWhat(what);
        return CachedStatement(m_cache.get(), slot, std::move(st));
    }
    return CachedStatement(m_cache.get(), slot, Statement(*this, sql, what));
}

CachedStatement::~CachedStatement()
{
    // m_st is empty in an object that was moved from. The generation is compared before the slot
    // is touched, because close() destroys the slot.
    if (!m_st || !m_slot || m_cache->generation != m_generation)
        return; // finalized here
    // Ends the read now, so a query left half-way does not hold its lock while it lies in the
    // cache.
    m_st.reset();
    m_slot->push_back(std::move(m_st));
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(const Connection& c, Kind kind, const QString& what)
    : m_c(c), m_what(what.isEmpty() ? c.what() : what)
{
    // When BEGIN fails the constructor throws and no destructor runs, so nothing is rolled back.
    // IMMEDIATE asks for the write lock here, so a locked file shows before any work is done and
    // not at the first write.
    run(kind == Immediate ? "BEGIN IMMEDIATE" : "BEGIN", m_what);
}

Transaction::~Transaction() { rollback(); }

void Transaction::run(const char* sql, const QString& what) const
{
    const int rc = sqlite3_exec(m_c.get(), sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw Error::of(m_c.get(), rc, what);
}

// After a commit m_open is false and this does nothing. inTransaction() covers a transaction that
// SQLite has ended itself, as it may on a full disk, where ROLLBACK would be an error.
void Transaction::rollback() noexcept
{
    // never throws: the reason for leaving is already on its way, or there was none; a
    // rollback that fails leaves SQLite to undo the journal at the next open
    if (m_open && m_c.inTransaction())
        sqlite3_exec(m_c.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    m_open = false;
}

void Transaction::commit(const QString& what)
{
    if (!m_open)
        throw EngineError(ErrInternal,
                          Words::tr("%1: the transaction has ended already.").arg(m_what));
    run("COMMIT", what.isEmpty() ? m_what : what);
    // Reached when COMMIT succeeded. After a failure such as SQLITE_BUSY the object stays open, so
    // the caller can try again or leave the undoing to the destructor.
    m_open = false;
}

} // namespace catalog::sql
