#include "catalog/Repair.h"

#include "catalog/CatalogFile.h"
#include "catalog/EngineError.h"
#include "catalog/FileBytes.h"
#include "catalog/OwnFiles.h"
#include "catalog/Salvage.h"
#include "catalog/Schema.h"
#include "catalog/SchemaCheck.h"
#include "catalog/Sqlite.h"
#include "catalog/SqliteFunctions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace catalog {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(catalog::Repair)
};

using sql::Connection;
using sql::Statement;

QString errnoText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

[[noreturn]] void fail(const Connection& c, int rc, const QString& what)
{
    throw sql::Error::of(c.get(), rc, what);
}

void flushFile(int fd, const QString& what)
{
    if (::fsync(fd) != 0)
        throw EngineError(ErrIo, Words::tr("%1: the copy could not be written to disk (%2).")
                                     .arg(what, errnoText(errno)));
}

QString inUseText(const QString& what, int waitMs)
{
    return Words::tr(
               "%1: another program, or a window of Kestrova, is in the middle of a change "
               "or a read of the catalogue and did not finish within %2 seconds. Nothing was "
               "changed. Let it finish (in the sqlite3 shell, end its transaction with COMMIT "
               "or ROLLBACK), then repair again.")
        .arg(what)
        .arg(waitMs / 1000);
}

} // namespace

// A connection that holds the catalogue's write lock (others may still read, no one else may
// write) until it goes.
struct WriteGuard {
    Connection c;
    std::optional<sql::Transaction> lock;

    WriteGuard(const QString& path, const QString& what, int waitMs)
        : c(Connection(path, SQLITE_OPEN_READWRITE, what, waitMs))
    {
        try {
            lock.emplace(c, sql::Transaction::Immediate, what);
        } catch (const sql::Error& e) {
            if (e.primaryCode() == SQLITE_BUSY || e.primaryCode() == SQLITE_LOCKED)
                throw EngineError(ErrInUse, inUseText(what, waitMs));
            throw;
        }
    }
};

namespace {



// Sets the application id that tells a finished catalogue from our own unfinished file.
void markFile(const QString& path, int applicationId, const QString& what)
{
    const Connection c = Connection(path, SQLITE_OPEN_READWRITE, what);
    c.exec("PRAGMA synchronous = OFF"); // the caller flushes the whole file next
    c.exec(QString("PRAGMA application_id = %1").arg(applicationId));
}



} // namespace


CatalogRepair::CatalogRepair(const QString& path, const QString& compactName, int lockWaitMs)
    : m_path(path), m_compactName(compactName), m_lockWaitMs(lockWaitMs)
{
    const QFileInfo info(path);
    m_name = info.fileName();
    m_folder = info.absolutePath();
    m_compactPath = QDir(m_folder).filePath(compactName);

    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        throw EngineError(
            ErrFileNotFound,
            Words::tr("The catalogue file \"%1\" was not found in the folder \"%2\", "
                      "so it cannot be repaired.")
                .arg(m_name, m_folder));
    if (!S_ISREG(st.st_mode))
        throw EngineError(ErrCannotOpen, Words::tr("The catalogue \"%1\" cannot be repaired: %2. "
                                                   "Nothing was changed.")
                                             .arg(m_name, notRegularFileText(st.st_mode)));
    m_fileMode = st.st_mode & 07777;

    removeOwnLeftovers(path, compactName);
    struct stat leftover {};
    if (::lstat(QFile::encodeName(m_compactPath).constData(), &leftover) == 0)
        throw EngineError(
            ErrFileExists,
            Words::tr("The catalogue \"%1\" was not repaired: the folder \"%2\" "
                      "already holds a file \"%3\", left from an earlier repair. It "
                      "may be the only copy of a catalogue, so Kestrova does not "
                      "replace it. Move \"%3\" to another folder, then repair again. "
                      "Nothing was changed.")
                .arg(m_name, m_folder, m_compactName));
}

CatalogRepair::~CatalogRepair()
{
    m_guard.reset();
    dropCompactCopy();
}

void CatalogRepair::dropCompactCopy()
{
    if (m_compactFd < 0)
        return;
    for (const QString& name : {m_compactPath, m_compactHiddenPath}) {
        removeOwnFile(name, m_compactFd);
        removeJournals(name);
    }
    ::close(m_compactFd);
    m_compactFd = -1;
}

void CatalogRepair::checkJournalMode(const Connection& c, const QString& what) const
{
    // In WAL mode the file's change counter does not follow the commits, so a change made by
    // another program while the copy is written could not be seen.
    const QByteArray header = readFile(c, 0, 20);
    if (header.size() == 20 && header.at(18) == 2)
        throw EngineError(ErrInUse,
                          Words::tr("%1: another program has put the catalogue into WAL journal "
                                    "mode, in which Kestrova cannot repair it safely while other "
                                    "programs may write. Nothing was changed. Close the other "
                                    "programs, switch the file back with the sqlite3 shell "
                                    "(PRAGMA journal_mode = DELETE), then repair again.")
                              .arg(what));
}

Connection CatalogRepair::connection(const QString& path, int flags, const QString& what,
                                     int waitMs) const
{
    Connection c(path, flags, what, waitMs);
    c.setWatch(m_watch);
    return c;
}

void CatalogRepair::poll(const QString& what) const
{
    if (m_watch && !m_watch->poll())
        throw EngineError(ErrCancelled,
                          Words::tr("%1: stopped, as you asked; nothing was changed.").arg(what));
}

bool CatalogRepair::writeIntoCatalogue(const QString& source, quint32 counter, const QString& what,
                                       const std::function<void(const Connection&)>& beforeCopy)
{
    // The source becomes the catalogue's content through SQLite itself, under its locks and its
    // journal: the catalogue keeps its inode, links, owner and mode, and every other connection
    // sees the new content at its next read.
    const Connection to = connection(m_path, SQLITE_OPEN_READWRITE, what, m_lockWaitMs);
    // The source is a hidden file of ours, which start-up removes whatever its mark: it may
    // carry the catalogue's application id from here on, so that the catalogue gets it with
    // the copy.
    const Connection from = connection(source, SQLITE_OPEN_READWRITE, what);
    from.exec("PRAGMA synchronous = OFF"); // read back at once; never the only copy
    from.exec(QString("PRAGMA application_id = %1").arg(CatalogApplicationId));
    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (!backup)
        fail(to, sqlite3_errcode(to.get()), what);
    // a backup that is not finished is undone in the catalogue: it stays as it was
    auto finish = qScopeGuard([&] { sqlite3_backup_finish(backup); });
    m_guard.reset();
    // A first step of no pages takes the catalogue's exclusive lock and copies nothing yet.
    int rc = sqlite3_backup_step(backup, 0);
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        throw EngineError(ErrInUse, inUseText(what, m_lockWaitMs));
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        fail(to, rc, what);
    if (changeCounter(to) != counter)
        return false;
    if (beforeCopy)
        beforeCopy(to);
    // A few pages at a time, so that the progress window shows the copy advance and may stop
    // it; the catalogue stays locked from the first step to the last.
    constexpr int PagesPerStep = 1024;
    while ((rc = sqlite3_backup_step(backup, PagesPerStep)) == SQLITE_OK) {
        const int total = sqlite3_backup_pagecount(backup);
        if (m_watch)
            m_watch->report(total - sqlite3_backup_remaining(backup), total);
        poll(what);
    }
    if (rc != SQLITE_DONE)
        fail(to, rc, what);
    finish.dismiss();
    rc = sqlite3_backup_finish(backup);
    if (rc != SQLITE_OK)
        fail(to, rc, what);
    return true;
}

bool CatalogRepair::repairSteps()
{
    const QString what = Words::tr("Repairing the catalogue \"%1\"").arg(m_name);
    m_refusedRows = 0;
    m_refusedByTable.clear();
    m_dropped.clear();
    m_damaged = false;
    std::optional<Connection> from;
    from = connection(m_path, SQLITE_OPEN_READWRITE, what, m_lockWaitMs);
    {
        const QByteArray header = readFile(*from, 0, 100);
        if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
            throw EngineError(ErrNotADatabase,
                              Words::tr("%1: the file is not a catalogue, or its beginning is "
                                        "destroyed, so nothing in it can be read. Nothing was "
                                        "changed.")
                                  .arg(what));
    }
    if (from->scalar("PRAGMA application_id") != CatalogApplicationId)
        throw EngineError(ErrNotACatalog,
                          Words::tr("%1: the file is a database of another program, not a "
                                    "Kestrova catalogue. Nothing was changed.")
                              .arg(what));

    {
        int rc = SQLITE_OK;
        bool sound = false;
        try {
            Statement check(*from, "PRAGMA integrity_check");
            rc = check.stepCode();
            sound = rc == SQLITE_ROW && check.text(0) == "ok";
        } catch (const sql::Error& e) {
            rc = e.code(); // damage where the check is prepared
        }
        if ((rc & 0xff) == SQLITE_BUSY)
            throw EngineError(ErrInUse, inUseText(what, m_lockWaitMs));
        if (!sound && rc != SQLITE_ROW && rc != SQLITE_DONE && !isDamage(rc))
            fail(*from, rc, what);
        m_damaged = !sound;
    }
    // Parts of the file that are not the program's (triggers, views, tables, columns) are
    // left behind: the rebuilt file has the program's schema and the rows alone.
    std::vector<ForeignObject> foreign;
    try {
        foreign = foreignObjects(*from);
    } catch (const sql::Error&) {
        m_damaged = true; // the schema itself is unreadable; the walk below says so in words
    }
    if (!m_damaged && foreign.empty())
        return false;
    for (const ForeignObject& f : foreign)
        m_dropped << f.words;
    checkJournalMode(*from, what);

    // The list of tables must be readable, or there is nothing to carry over.
    QHash<QString, QStringList> columns;
    for (const auto& table : catalogSchema()) {
        const QSet<QString> present = [&] {
            try {
                return sourceColumns(*from, table.name);
            } catch (const EngineError&) {
                throw EngineError(ErrDamaged,
                                  Words::tr("%1: the file is damaged where it lists its tables, "
                                            "so its rows cannot be found. Nothing was changed; "
                                            "restore the catalogue from a backup copy.")
                                      .arg(what));
            }
        }();
        for (const auto& f : table.fields)
            if (present.contains(f.name.toLower()))
                columns[table.name] << f.name;
    }

    // No one else may store a change from here until the repaired content is in place.
    m_guard = std::make_unique<WriteGuard>(m_path, what, m_lockWaitMs);
    const std::optional<quint32> counter = changeCounter(m_guard->c);

    QString freshPath;
    const int freshFd =
        createOwnTemporary(m_folder, QString(".%1.repair-XXXXXX").arg(m_name), freshPath, m_fileMode);
    if (freshFd < 0)
        throw EngineError(errno == EACCES || errno == EROFS ? ErrReadOnly : ErrIo,
                          Words::tr("%1: no new file can be written in the folder \"%2\" (%3). "
                                    "Nothing was changed.")
                              .arg(what, m_folder, errnoText(errno)));
    try {
        {
            const Connection to = connection(freshPath, SQLITE_OPEN_READWRITE, what);
            // The fresh file is thrown away on any failure; it is ours and unfinished until it
            // is written into the catalogue.
            to.writeWithoutJournal();
            writeCatalogMarks(to);
            to.exec(QString("PRAGMA application_id = %1").arg(UnfinishedApplicationId));
            sql::Transaction rows(to, sql::Transaction::Deferred);
            createCatalogTables(to);
            const auto& tables = catalogSchema();
            for (const auto& table : tables) {
                if (m_watch)
                    m_watch->report(&table - tables.data(), qint64(tables.size()));
                poll(what);
                if (columns.value(table.name).isEmpty())
                    continue;
                const int refused = salvageTable(*from, to, table, columns[table.name]);
                if (refused > 0)
                    m_refusedByTable.insert(table.name, refused);
                m_refusedRows += refused;
            }
            writeSequences(to, readSequences(*from));
            rows.commit();
        }
        from.reset();
        if (!counter)
            throw EngineError(ErrIo, Words::tr("%1: the catalogue's header cannot be read. "
                                               "Nothing was changed.")
                                         .arg(what));
        // The damaged bytes are kept under another name before they are overwritten: rows on
        // the damaged pages may still be recovered from them by other means.
        if (!writeIntoCatalogue(freshPath, *counter, what, [&](const Connection& c) { keepDamagedCopy(c, what); }))
            throw EngineError(ErrInUse, changedMeanwhileText(what));
    } catch (...) {
        removeOwnFile(freshPath, freshFd);
        removeJournals(freshPath);
        ::close(freshFd);
        if (!m_damagedCopy.isEmpty() && m_damagedCopyMadeNow) {
            // the catalogue stayed as it was: the copy made for it goes
            ::unlink(QFile::encodeName(QDir(m_folder).filePath(m_damagedCopy)).constData());
            m_damagedCopy.clear();
        }
        throw;
    }
    removeOwnFile(freshPath, freshFd);
    ::close(freshFd);
    m_rebuilt = true;
    return true;
}

namespace {
// Whether the file at `path` holds the same bytes as the connection's database file.
bool sameBytes(const Connection& c, sqlite3_int64 size, const QString& path)
{
    QFile f(path);
    if (f.size() != size || !f.open(QIODevice::ReadOnly))
        return false;
    for (sqlite3_int64 at = 0; at < size;) {
        const QByteArray mine = readFile(c, at, 1 << 20);
        if (mine.isEmpty() || f.read(mine.size()) != mine)
            return false;
        at += mine.size();
    }
    return true;
}
} // namespace

void CatalogRepair::keepDamagedCopy(const Connection& c, const QString& what)
{
    // A copy of the bytes, never over an existing file; read through the connection that holds
    // the catalogue's exclusive lock, so nobody changes them meanwhile.
    const sqlite3_int64 size = fileSize(c);
    int err = EIO;
    for (int n = 1; size >= 0 && n < 1000; ++n) {
        // a sound file rebuilt for foreign parts is not called damaged
        const QString kind = m_damaged ? QString("damaged") : QString("before-repair");
        const QString name = n == 1 ? QString("%1.%2").arg(m_name, kind)
                                    : QString("%1.%2-%3").arg(m_name, kind).arg(n);
        const QString target = QDir(m_folder).filePath(name);
        const int out = ::open(QFile::encodeName(target).constData(),
                               O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (out < 0) {
            err = errno;
            if (err == EEXIST && sameBytes(c, size, target)) {
                // kept already by a repair that was ended before it wrote the catalogue
                m_damagedCopy = name;
                m_damagedCopyMadeNow = false;
                return;
            }
            if (err == EEXIST)
                continue;
            break;
        }
        ::fchmod(out, m_fileMode);
        bool ok = true;
        for (sqlite3_int64 at = 0; ok && at < size;) {
            const QByteArray chunk = readFile(c, at, 1 << 20);
            ok = !chunk.isEmpty();
            err = EIO;
            for (qsizetype done = 0; ok && done < chunk.size();) {
                const ssize_t w = ::write(out, chunk.constData() + done, size_t(chunk.size() - done));
                ok = w > 0;
                if (!ok)
                    err = errno;
                done += w > 0 ? w : 0;
            }
            at += chunk.size();
        }
        if (ok && ::fsync(out) != 0) {
            ok = false;
            err = errno;
        }
        ::close(out);
        if (ok) {
            m_damagedCopy = name;
            m_damagedCopyMadeNow = true;
            return;
        }
        ::unlink(QFile::encodeName(target).constData());
        break;
    }
    throw EngineError(
        ErrIo, Words::tr("%1: the damaged file could not be kept as a copy (%2). "
                         "Nothing was changed.")
                   .arg(what, err == ENOSPC ? Words::tr("the disk is full") : errnoText(err)));
}

void CatalogRepair::compactSteps()
{
    const QString what = Words::tr("Compacting the catalogue \"%1\"").arg(m_name);
    // A file that repair() has just rebuilt was written row by row into a fresh file: there is
    // nothing to compact, and a second write of the whole file would only cost time.
    if (m_rebuilt)
        return;
    // No one else may store a change from the copy until it is in place; readers go on.
    m_guard = std::make_unique<WriteGuard>(m_path, what, m_lockWaitMs);
    checkJournalMode(m_guard->c, what);
    const std::optional<quint32> counter = changeCounter(m_guard->c);
    if (!counter)
        throw EngineError(ErrIo,
                          Words::tr("%1: the catalogue's header cannot be read. Nothing was "
                                    "changed.")
                              .arg(what));
    m_counter = *counter;

    auto cannotCreate = [&](int err) {
        return EngineError(
            err == EACCES || err == EROFS ? ErrReadOnly : ErrIo,
            Words::tr("%1: the file \"%2\" cannot be created in the folder \"%3\" "
                      "(%4). The catalogue was not compacted; make the folder "
                      "writable, then repair again.")
                .arg(what, m_compactName, m_folder,
                     err == ENOSPC ? Words::tr("the disk is full") : errnoText(err)));
    };
    // Written under a hidden name of ours and marked as unfinished; it gets the compaction's
    // name only when it is complete.
    QString tempPath;
    const int fd =
        createOwnTemporary(m_folder, QString(".%1.compact-XXXXXX").arg(m_name), tempPath, m_fileMode);
    if (fd < 0)
        throw cannotCreate(errno);
    auto dropTemp = qScopeGuard([&] {
        removeOwnFile(tempPath, fd);
        removeJournals(tempPath);
        ::close(fd);
    });
    {
        const Connection from = connection(m_path, SQLITE_OPEN_READWRITE, what, m_lockWaitMs);
        // The copy is flushed whole once, below, before it gets a name; the syncs SQLite makes
        // of it and of its journal on the way cost several waits for the disk and keep nothing.
        from.exec("PRAGMA synchronous = OFF");
        int rc = SQLITE_OK;
        try {
            Statement vacuum(from, "VACUUM INTO ?");
            vacuum.bindText(1, QFile::encodeName(tempPath));
            rc = vacuum.stepCode();
        } catch (const sql::Error& e) {
            rc = e.code();
        }
        if ((rc & 0xff) == SQLITE_BUSY)
            throw EngineError(ErrInUse, inUseText(what, m_lockWaitMs));
        if (rc != SQLITE_DONE)
            fail(from, rc, what);
    }
    markFile(tempPath, UnfinishedApplicationId, what);
    flushFile(fd, what);
    if (::link(QFile::encodeName(tempPath).constData(),
               QFile::encodeName(m_compactPath).constData()) != 0) {
        const int err = errno;
        if (err == EEXIST)
            throw EngineError(
                ErrFileExists,
                Words::tr("%1: a file \"%2\" appeared in the folder \"%3\" while the "
                          "catalogue was being repaired. Move it to another folder, "
                          "then repair again.")
                    .arg(what, m_compactName, m_folder));
        throw cannotCreate(err);
    }
    // the hidden name stays: replace() copies from there once the plain name is gone
    dropTemp.dismiss();
    m_compactHiddenPath = tempPath;
    m_compactFd = fd;
}

bool CatalogRepair::replaceSteps()
{
    const QString what = Words::tr("Compacting the catalogue \"%1\"").arg(m_name);
    if (m_rebuilt)
        return true;
    if (m_compactFd < 0 || !m_guard)
        throw EngineError(ErrInternal, Words::tr("%1: there is no compacted copy.").arg(what));
    // the plain name goes first: the copy may carry the catalogue's mark from here on, and
    // only under a hidden name of ours, which nobody else uses, may it do so
    removeOwnFile(m_compactPath, m_compactFd);
    removeJournals(m_compactPath);
    const bool written = writeIntoCatalogue(m_compactHiddenPath, m_counter, what, {});
    dropCompactCopy();
    return written;
}

namespace {
// A lock that another connection held beyond the wait, wherever a step met it, in the words
// of the repair.
template <class F>
auto busyInWords(const QString& what, int waitMs, F&& step)
{
    try {
        return step();
    } catch (const sql::Error& e) {
        if (e.primaryCode() == SQLITE_BUSY || e.primaryCode() == SQLITE_LOCKED)
            throw EngineError(ErrInUse, inUseText(what, waitMs));
        throw;
    }
}
} // namespace

bool CatalogRepair::repair()
{
    return busyInWords(Words::tr("Repairing the catalogue \"%1\"").arg(m_name), m_lockWaitMs,
                       [this] { return repairSteps(); });
}

void CatalogRepair::compact()
{
    busyInWords(Words::tr("Compacting the catalogue \"%1\"").arg(m_name), m_lockWaitMs,
                [this] { compactSteps(); });
}

bool CatalogRepair::replace()
{
    return busyInWords(Words::tr("Compacting the catalogue \"%1\"").arg(m_name), m_lockWaitMs,
                       [this] { return replaceSteps(); });
}

QString CatalogRepair::changedMeanwhileText(const QString& what)
{
    return Words::tr(
               "%1: other programs kept storing changes in the catalogue while its copy was "
               "being written, so the copy would have lost them. Nothing was changed; repair "
               "again when they are done.")
        .arg(what);
}


} // namespace catalog
