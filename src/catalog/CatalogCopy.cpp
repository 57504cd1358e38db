#include "catalog/CatalogCopy.h"

#include "catalog/CatalogFile.h"
#include "catalog/EngineError.h"
#include "catalog/FileBytes.h"
#include "catalog/Repair.h"
#include "catalog/Schema.h"
#include "catalog/SchemaCheck.h"
#include "catalog/Sqlite.h"
#include "catalog/SqliteFunctions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>

namespace catalog {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(catalog::CatalogCopy)
};

using sql::Connection;
using sql::Statement;

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

Connection connect(const QString& path, int flags, const QString& what, int waitMs)
{
    Connection c(path, flags, what);
    sqlite3_busy_timeout(c.get(), waitMs);
    return c;
}

// A wait for locks that looks again every millisecond, up to waitMs: SQLite's own timeout
// sleeps ever longer between looks, and a writer that commits without pause (a sync tool) may
// hold its lock at every one of them, so a reader would never get in.
struct EagerWait {
    qint64 deadline;
};
int eagerWaitLook(void* arg, int)
{
    auto* wait = static_cast<EagerWait*>(arg);
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    if (qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000 >= wait->deadline)
        return 0;
    const timespec pause {0, 1000000};
    ::nanosleep(&pause, nullptr);
    return 1;
}
void waitEagerly(const Connection& c, EagerWait& wait, int waitMs)
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    wait.deadline = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000 + waitMs;
    sqlite3_busy_handler(c.get(), eagerWaitLook, &wait);
}

bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// A failure while the copy is written: it is about the backup folder, never the catalogue.
[[noreturn]] void failWriting(const Connection& to, int rc, const QString& what,
                              const QString& target)
{
    const QString folder = QFileInfo(target).absolutePath();
    const int primary = rc & 0xff;
    QString why;
    if (primary == SQLITE_FULL)
        why = Words::tr("the disk is full");
    else if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM)
        why = Words::tr("the folder cannot be written");
    else
        why = QString::fromUtf8(sqlite3_errmsg(to.get()));
    throw sql::Error(rc, why, what,
                     Words::tr("%1: the copy could not be written in the folder \"%2\" (%3). The "
                               "catalogue was not changed.")
                         .arg(what, folder, why));
}

qint64 nowNs()
{
    timespec ts {};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The file's first bytes must be an SQLite header of ours in a format we read.
void checkHeader(const QString& path, const QString& name)
{
    QByteArray header;
    QString why;
    if (!readDatabaseHeader(path, &header, &why))
        throw EngineError(ErrCannotOpen,
                          Words::tr("The backup \"%1\" cannot be read: %2.").arg(name, why));
    const std::optional<qint32> id = headerApplicationId(header);
    if (!id)
        throw EngineError(ErrNotADatabase,
                          Words::tr("The backup \"%1\" is not a Kestrova catalogue: it is not a "
                                    "database file, or it is damaged.")
                              .arg(name));
    if (*id != CatalogApplicationId)
        throw EngineError(ErrNotACatalog,
                          Words::tr("The backup \"%1\" is a database of another program, not a "
                                    "Kestrova catalogue.")
                              .arg(name));
    checkCatalogVersion(catalogHeaderVersion(header), name);
}

// The program's schema check of a copy: every table of the schema there, and nothing of
// someone else's (triggers, views, tables, other columns), as opening the file checks it. A copy
// of an earlier format (the one kept before an upgrade) has that format's tables, which opening
// brings forward; what no format has, triggers and views, is refused in it as well.
void checkSchema(const Connection& c, const QString& name)
{
    const bool current = c.scalar("PRAGMA user_version") == CatalogSchemaVersion;
    std::vector<ForeignObject> foreign = foreignObjects(c);
    if (!current)
        std::erase_if(foreign, [](const ForeignObject& o) {
            return o.type != "trigger" && o.type != "view";
        });
    if (!foreign.empty())
        throw EngineError(ErrForeignSchema, foreignObjectsText(name, foreign));
    if (!current)
        return;
    Statement st(c, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?");
    for (const TableDef& table : catalogSchema()) {
        st.reset();
        st.bind(1, table.name);
        if (!st.step())
            throw EngineError(ErrDamaged,
                              Words::tr("The backup \"%1\" is not a complete catalogue: it has no "
                                        "table %2.")
                                  .arg(name, table.name));
    }
}

} // namespace

qint64 copyCatalog(const QString& catalogPath, const QString& targetPath)
{
    const QString what = Words::tr("Backing up the catalogue \"%1\"").arg(fileName(catalogPath));
    Connection from = connect(catalogPath, SQLITE_OPEN_READWRITE, what, 3000);
    EagerWait wait {};
    waitEagerly(from, wait, 10000);
    if (from.scalar("PRAGMA application_id") != CatalogApplicationId)
        throw EngineError(ErrNotACatalog,
                          Words::tr("%1: the file is not a Kestrova catalogue.").arg(what));
    Connection to = connect(targetPath, SQLITE_OPEN_READWRITE, what, 0);
    // a copy of ours alone, flushed whole by the caller
    to.writeWithoutJournal();

    // The file's clock is coarse: a change stored just after the read lock may carry a time
    // a little before it, so the state is dated a little early (which at worst makes one
    // backup more).
    const qint64 takenAt = nowNs() - 20'000'000;
    // One read transaction holds the state that is copied, from its first page to its last.
    const sql::Transaction read(from, sql::Transaction::Deferred, what);
    from.scalar("SELECT count(*) FROM sqlite_schema");

    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (!backup)
        failWriting(to, sqlite3_extended_errcode(to.get()), what, targetPath);
    const int rc = sqlite3_backup_step(backup, -1);
    const int done = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB)
            throw sql::Error::of(from.get(), rc, what);
        failWriting(to, rc, what, targetPath);
    }
    if (done != SQLITE_OK)
        failWriting(to, done, what, targetPath);
    return takenAt;
}

void checkCatalogCopy(const QString& path, const QString& name)
{
    checkHeader(path, name);
    const QString what = Words::tr("Checking the backup \"%1\"").arg(name);
    const Connection c = connect(path, SQLITE_OPEN_READONLY, what, 3000);
    checkCatalogVersion(c.scalar("PRAGMA user_version"), name);
    QString result;
    try {
        Statement check(c, "PRAGMA integrity_check");
        result = check.step() ? check.text(0) : QString();
    } catch (const sql::Error& e) {
        if (!e.isDamage())
            throw;
        result = e.message();
    }
    if (result != "ok")
        throw EngineError(ErrDamaged,
                          Words::tr("The backup \"%1\" is damaged (%2); it cannot be used.")
                              .arg(name, result.section('\n', 0, 0)));
    checkSchema(c, name);
}

std::array<qint64, ItemKindCount> catalogItemCounts(const QString& path, const QString& name)
{
    checkHeader(path, name);
    const Connection c = connect(path, SQLITE_OPEN_READONLY,
                                 Words::tr("Reading the backup \"%1\"").arg(name), 3000);
    std::array<qint64, ItemKindCount> counts {};
    for (const KindDef& k : itemKinds())
        counts[size_t(k.kind)] =
            c.scalar(QString("SELECT count(*) FROM %1").arg(quoteIdentifier(k.itemTable)));
    return counts;
}

bool catalogHasUserRows(const QString& catalogPath)
{
    const QString what = Words::tr("Reading the catalogue \"%1\"").arg(fileName(catalogPath));
    const Connection c = connect(catalogPath, SQLITE_OPEN_READONLY, what, 3000);
    for (const TableDef& table : catalogSchema())
        if (table.name != "TableType" &&
            c.scalar(QString("SELECT EXISTS (SELECT 1 FROM %1)").arg(quoteIdentifier(table.name))))
            return true;
    return false;
}

// ---------------------------------------------------------------- CatalogRestore

CatalogRestore::CatalogRestore(const QString& catalogPath, const QString& copyPath,
                               int lockWaitMs)
    : m_path(catalogPath), m_copyPath(copyPath), m_name(fileName(catalogPath)),
      m_lockWaitMs(lockWaitMs)
{
    checkCatalogCopy(copyPath, fileName(copyPath));
}

CatalogRestore::~CatalogRestore() = default;

QString CatalogRestore::inUseText(const QString& name)
{
    return Words::tr("The catalogue \"%1\" was not restored: another program holds its write lock "
                     "(it is in the middle of a change). Nothing was changed. Let that program "
                     "finish (in the sqlite3 shell, end its transaction with COMMIT or ROLLBACK), "
                     "then restore again.")
        .arg(name);
}

void CatalogRestore::lock()
{
    const QString what = Words::tr("Restoring the catalogue \"%1\"").arg(m_name);
    m_guard = std::make_unique<Connection>(
        connect(m_path, SQLITE_OPEN_READWRITE, what, m_lockWaitMs));
    EagerWait wait {};
    waitEagerly(*m_guard, wait, m_lockWaitMs);
    try {
        m_lock = std::make_unique<sql::Transaction>(*m_guard, sql::Transaction::Immediate, what);
    } catch (const sql::Error& e) {
        m_guard.reset(); // and `wait` with it
        if (isBusy(e.code()))
            throw EngineError(ErrInUse, inUseText(m_name));
        throw;
    }
    sqlite3_busy_timeout(m_guard->get(), m_lockWaitMs); // `wait` goes with this call
    m_counter = changeCounter(*m_guard).value_or(0);
}

void CatalogRestore::restore()
{
    const QString what = Words::tr("Restoring the catalogue \"%1\"").arg(m_name);
    if (!m_guard)
        lock();
    const Connection to = connect(m_path, SQLITE_OPEN_READWRITE, what, m_lockWaitMs);
    const Connection from = connect(m_copyPath, SQLITE_OPEN_READONLY, what, m_lockWaitMs);
    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (!backup)
        to.fail(sqlite3_extended_errcode(to.get()));
    auto finish = qScopeGuard([&] { sqlite3_backup_finish(backup); });
    // The guard's write lock passes to the writing connection: a first step of no pages
    // takes the catalogue's exclusive lock and copies nothing yet.
    m_lock.reset();
    m_guard.reset();
    int rc = sqlite3_backup_step(backup, 0);
    if (isBusy(rc))
        throw EngineError(ErrInUse, inUseText(m_name));
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        to.fail(rc);
    if (changeCounter(to).value_or(0) != m_counter)
        throw EngineError(ErrInUse,
                          Words::tr("The catalogue \"%1\" was not restored: another program "
                                    "stored a change in it just now. Nothing was changed; "
                                    "restore again.")
                              .arg(m_name));
    rc = sqlite3_backup_step(backup, -1);
    if (rc != SQLITE_DONE)
        to.fail(rc);
    finish.dismiss();
    rc = sqlite3_backup_finish(backup);
    if (rc != SQLITE_OK)
        to.fail(rc);
}

} // namespace catalog
