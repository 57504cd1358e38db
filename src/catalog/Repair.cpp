#include "catalog/Repair.h"

#include "catalog/EngineError.h"
#include "catalog/Kinds.h"
#include "catalog/Schema.h"
#include "catalog/SqliteFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalog {
namespace {

using RowId = sqlite3_int64;
constexpr RowId MaxRowId = std::numeric_limits<RowId>::max();

// Columns that hold the ids of another table's rows (the references the windows keep). A new
// row must never get an id that one of them still holds, or it would inherit old rows: a
// deleted album's leftover tracks would attach to the next album.
struct Reference {
    QString table;
    QString fromTable;
    QString fromColumn;
};
// The lists of one row per kind, and the kinds' own references: their media types, their track
// rows and their lookup lists.
const std::vector<Reference>& references()
{
    static const std::vector<Reference> all = [] {
        std::vector<Reference> refs = {
            {"TableType", "MediaType", "TypeID"},
            {"TableType", "Category", "TypeID"},
            {"TableType", "Publisher", "TypeID"},
            {"TableType", "ReleaseCompany", "TypeID"},
        };
        for (const KindDef& k : itemKinds()) {
            refs.push_back({"MediaType", k.itemTable, "MediaID"});
            if (k.trackTable)
                refs.push_back({k.itemTable, k.trackTable, k.idField});
            for (const KindReference& r : k.references)
                refs.push_back({r.table, k.itemTable, r.itemField});
        }
        return refs;
    }();
    return all;
}

QString errnoText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

bool isDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

// One SQLite connection that closes itself.
class Connection {
public:
    Connection(const QString& path, int flags, const QString& what) : m_what(what)
    {
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
        if (rc != SQLITE_OK) {
            // a failed open still gives a handle, which holds the message and must be closed
            try {
                throwSqliteError(m_db, rc, what);
            } catch (...) {
                sqlite3_close_v2(m_db);
                throw;
            }
        }
        sqlite3_extended_result_codes(m_db, 1);
        sqlite3_busy_timeout(m_db, 3000);
        registerCatalogFunctions(m_db);
    }
    ~Connection() { sqlite3_close_v2(m_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* db() const { return m_db; }
    const QString& what() const { return m_what; }

    void exec(const QString& sql) const
    {
        const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throwSqliteError(m_db, rc, m_what);
    }

private:
    sqlite3* m_db = nullptr;
    QString m_what;
};

// A prepared statement that finalizes itself; step() gives SQLite's own result code.
class Statement {
public:
    Statement(const Connection& c, const QString& sql) : m_db(c.db())
    {
        const QByteArray utf8 = sql.toUtf8();
        m_rc = sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &m_st, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_st); }
    Statement(Statement&& other) noexcept
        : m_db(other.m_db), m_st(std::exchange(other.m_st, nullptr)), m_rc(other.m_rc)
    {
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int prepareResult() const { return m_rc; }
    sqlite3_stmt* get() const { return m_st; }
    int step() { return sqlite3_step(m_st); }
    void reset() const
    {
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_st = nullptr;
    int m_rc;
};

// Runs a one-value PRAGMA or query; damage and other failures throw.
sqlite3_int64 scalar(const Connection& c, const QString& sql)
{
    Statement st(c, sql);
    int rc = st.prepareResult();
    if (rc == SQLITE_OK) {
        rc = st.step();
        if (rc == SQLITE_ROW)
            return sqlite3_column_int64(st.get(), 0);
        if (rc == SQLITE_DONE)
            return 0;
    }
    throwSqliteError(c.db(), rc, c.what());
}

void flushFile(int fd, const QString& what)
{
    if (::fsync(fd) != 0)
        throw EngineError(ErrIo, QString("%1: the copy could not be written to disk (%2).")
                                     .arg(what, errnoText(errno)));
}

// Makes a rename in the folder durable. A failure here leaves one complete catalogue or the
// other after a crash, never a broken one, so it is not reported.
void flushFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Creates a file that must not exist yet and locks it for us alone.
int createOwnFile(const QString& path, unsigned mode)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    ::fchmod(fd, mode);
    ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

// Removes a file we created, but only while the name still leads to it.
void removeOwnFile(const QString& path, int fd)
{
    struct stat mine {}, named {};
    const QByteArray name = QFile::encodeName(path);
    if (::fstat(fd, &mine) == 0 && ::lstat(name.constData(), &named) == 0 &&
        mine.st_dev == named.st_dev && mine.st_ino == named.st_ino)
        ::unlink(name.constData());
}

// Carries one table's readable rows from a damaged file into the fresh one. A table is walked
// in rowid order; where a page cannot be read, the walk probes ahead for the first rowid from
// which reading works again. When it met damage, a second walk comes down from the top, and
// the rowids that the table's indexes still hold find any row the walks stepped over, so
// every row outside the damaged pages is kept.
class TableSalvage {
public:
    TableSalvage(const Connection& from, const Connection& to, const TableDef& table,
                 const QStringList& columns)
        : m_from(from), m_to(to), m_table(table), m_columns(int(columns.size()))
    {
        QStringList quoted, marks;
        for (const auto& c : columns) {
            quoted << quoteIdentifier(c);
            marks << "?";
        }
        m_select = QString("SELECT rowid, %1 FROM %2 ").arg(quoted.join(", "),
                                                            quoteIdentifier(table.name));
        m_insertSql = QString("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(quoteIdentifier(table.name), quoted.join(", "), marks.join(", "));
    }

    // Returns the number of rows that were read but refused by the fresh file's schema.
    int run()
    {
        m_insert.emplace(m_to, m_insertSql);
        if (m_insert->prepareResult() != SQLITE_OK)
            throwSqliteError(m_to.db(), m_insert->prepareResult(), m_to.what());
        const std::optional<RowId> firstGap = walk(true, 0);
        if (firstGap) {
            walk(false, *firstGap);
            fromIndexes();
        }
        return m_refused;
    }

private:
    // Rowids of the catalogue's rows are 1 and up: the engine never hands out others.
    static constexpr RowId Lowest = 1;

    Statement prepare(const QString& sql) const
    {
        Statement st(m_from, sql);
        if (st.prepareResult() != SQLITE_OK)
            throwSqliteError(m_from.db(), st.prepareResult(), m_from.what());
        return st;
    }

    void take(sqlite3_stmt* row)
    {
        const RowId rowid = sqlite3_column_int64(row, 0);
        if (!m_copied.insert(rowid).second)
            return;
        m_insert->reset();
        for (int i = 0; i < m_columns; ++i)
            sqlite3_bind_value(m_insert->get(), i + 1, sqlite3_column_value(row, i + 1));
        const int rc = sqlite3_step(m_insert->get());
        if ((rc & 0xff) == SQLITE_CONSTRAINT) // a value that the damage garbled
            ++m_refused;
        else if (rc != SQLITE_DONE)
            throwSqliteError(m_to.db(), rc, m_to.what());
    }

    // Walks up (or down) from the lowest (highest) rowid, past damage, until the end or until
    // it comes to `stop` (walking down). Returns the last rowid read before the first damage.
    std::optional<RowId> walk(bool up, RowId stop)
    {
        const QString order = up ? "WHERE rowid >= ? ORDER BY rowid"
                                 : "WHERE rowid <= ? ORDER BY rowid DESC";
        Statement scan = prepare(m_select + order);
        Statement probe = prepare(m_select + order + " LIMIT 1");
        std::optional<RowId> firstGap;
        RowId start = up ? Lowest : MaxRowId;
        for (;;) {
            scan.reset();
            sqlite3_bind_int64(scan.get(), 1, start);
            std::optional<RowId> last;
            int rc;
            while ((rc = scan.step()) == SQLITE_ROW) {
                last = sqlite3_column_int64(scan.get(), 0);
                if (!up && *last <= stop)
                    return firstGap;
                take(scan.get());
            }
            if (rc == SQLITE_DONE)
                return firstGap;
            if (!isDamage(rc))
                throwSqliteError(m_from.db(), rc, m_from.what());
            if (!firstGap)
                firstGap = last.value_or(up ? Lowest - 1 : MaxRowId);
            const std::optional<RowId> resume = readableBeyond(probe, last.value_or(start), up);
            if (!resume)
                return firstGap;
            start = *resume;
        }
    }

    // Whether reading works from the first row at or beyond `at` (or there is none).
    bool readableFrom(Statement& probe, RowId at)
    {
        probe.reset();
        sqlite3_bind_int64(probe.get(), 1, at);
        const int rc = probe.step();
        if (rc == SQLITE_ROW || rc == SQLITE_DONE)
            return true;
        if (isDamage(rc))
            return false;
        throwSqliteError(m_from.db(), rc, m_from.what());
    }

    // The nearest rowid beyond `bad` (above it walking up, below it walking down) from which
    // reading works again; none when nothing beyond can be read. Gallops, then halves the gap.
    std::optional<RowId> readableBeyond(Statement& probe, RowId bad, bool up)
    {
        const RowId end = up ? MaxRowId : Lowest;
        if (bad == end)
            return std::nullopt;
        RowId failed = bad;
        RowId step = 1;
        RowId ok;
        for (;;) {
            const RowId room = up ? end - failed : failed - end;
            ok = room <= step ? end : (up ? failed + step : failed - step);
            if (readableFrom(probe, ok))
                break;
            if (ok == end)
                return std::nullopt;
            failed = ok;
            step = step > MaxRowId / 2 ? MaxRowId : step * 2;
        }
        while ((up ? ok - failed : failed - ok) > 1) {
            const RowId mid = up ? failed + (ok - failed) / 2 : ok + (failed - ok) / 2;
            if (readableFrom(probe, mid))
                ok = mid;
            else
                failed = mid;
        }
        return ok;
    }

    // Each index lists the rowids of its table's rows; fetch those the walks did not reach.
    void fromIndexes()
    {
        Statement one = prepare(m_select + "WHERE rowid = ?");
        for (const auto& index : m_table.indexes) {
            const QString name = sqliteIndexName(m_table, index);
            if (name.isEmpty())
                continue;
            QStringList order;
            for (const auto& f : index.fields)
                order << quoteIdentifier(f);
            Statement rowids(m_from, QString("SELECT rowid FROM %1 INDEXED BY %2 ORDER BY %3")
                                         .arg(quoteIdentifier(m_table.name),
                                              quoteIdentifier(name), order.join(", ")));
            if (rowids.prepareResult() != SQLITE_OK)
                continue; // the index is missing from the damaged file
            std::vector<RowId> missing;
            while (rowids.step() == SQLITE_ROW) {
                const RowId r = sqlite3_column_int64(rowids.get(), 0);
                if (!m_copied.count(r))
                    missing.push_back(r);
            }
            for (RowId r : missing) {
                one.reset();
                sqlite3_bind_int64(one.get(), 1, r);
                if (one.step() == SQLITE_ROW)
                    take(one.get());
            }
        }
    }

    const Connection& m_from;
    const Connection& m_to;
    const TableDef& m_table;
    int m_columns;
    QString m_select, m_insertSql;
    std::optional<Statement> m_insert;
    std::unordered_set<RowId> m_copied;
    int m_refused = 0;
};

// The columns of a table in the damaged file, empty when the file lacks the table.
QSet<QString> sourceColumns(const Connection& c, const QString& table)
{
    Statement st(c, QString("PRAGMA table_info(%1)").arg(quoteIdentifier(table)));
    if (st.prepareResult() != SQLITE_OK)
        throwSqliteError(c.db(), st.prepareResult(), c.what());
    QSet<QString> out;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW)
        out.insert(QString::fromUtf8(reinterpret_cast<const char*>(
                                         sqlite3_column_text(st.get(), 1)))
                       .toLower());
    if (rc != SQLITE_DONE)
        throwSqliteError(c.db(), rc, c.what());
    return out;
}

// The id counters of the damaged file, as far as they can be read.
QHash<QString, sqlite3_int64> readSequences(const Connection& c)
{
    QHash<QString, sqlite3_int64> out;
    Statement st(c, "SELECT name, seq FROM sqlite_sequence");
    if (st.prepareResult() != SQLITE_OK)
        return out;
    while (st.step() == SQLITE_ROW)
        out.insert(QString::fromUtf8(reinterpret_cast<const char*>(
                       sqlite3_column_text(st.get(), 0))),
                   sqlite3_column_int64(st.get(), 1));
    return out;
}

// Sets every id counter of the fresh file so that no new row can get an id that a row had,
// or that a reference still holds.
void writeSequences(const Connection& to, const QHash<QString, sqlite3_int64>& old)
{
    to.exec("DELETE FROM sqlite_sequence");
    for (const auto& table : catalogSchema()) {
        const FieldDef* id = table.autoIncrementField();
        if (!id)
            continue;
        sqlite3_int64 seq = old.value(table.name, 0);
        seq = std::max(seq, scalar(to, QString("SELECT COALESCE(MAX(%1), 0) FROM %2")
                                           .arg(quoteIdentifier(id->name),
                                                quoteIdentifier(table.name))));
        for (const auto& ref : references())
            if (table.name == ref.table)
                seq = std::max(seq, scalar(to, QString("SELECT COALESCE(MAX(%1), 0) FROM %2")
                                                   .arg(quoteIdentifier(ref.fromColumn),
                                                        quoteIdentifier(ref.fromTable))));
        if (seq > 0)
            to.exec(QString("INSERT INTO sqlite_sequence (name, seq) VALUES ('%1', %2)")
                        .arg(QString(table.name).replace('\'', "''"))
                        .arg(seq));
    }
}

} // namespace

CatalogRepair::CatalogRepair(const QString& path, const QString& compactName)
    : m_path(path), m_compactName(compactName)
{
    const QFileInfo info(path);
    m_name = info.fileName();
    m_folder = info.absolutePath();
    m_compactPath = QDir(m_folder).filePath(compactName);

    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        throw EngineError(ErrFileNotFound,
                          QString("The catalogue file \"%1\" was not found in the folder \"%2\", "
                                  "so it cannot be repaired.")
                              .arg(m_name, m_folder));
    m_fileMode = st.st_mode & 07777;

    struct stat leftover {};
    if (::lstat(QFile::encodeName(m_compactPath).constData(), &leftover) == 0)
        throw EngineError(ErrFileExists,
                          QString("The catalogue \"%1\" was not repaired: the folder \"%2\" "
                                  "already holds a file \"%3\", left from an earlier repair. It "
                                  "may be the only copy of a catalogue, so Kestrova does not "
                                  "replace it. Move \"%3\" to another folder, then repair again. "
                                  "Nothing was changed.")
                              .arg(m_name, m_folder, m_compactName));

    m_lockFd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (m_lockFd < 0)
        throw EngineError(ErrCannotOpen, QString("The catalogue \"%1\" cannot be repaired: it "
                                                 "cannot be read (%2).")
                                             .arg(m_name, errnoText(errno)));
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
        throw EngineError(ErrInUse,
                          QString("The catalogue \"%1\" cannot be repaired while it is open "
                                  "elsewhere: in an item editor, the track list or a report of "
                                  "Kestrova, which keep it open until Kestrova ends, or in "
                                  "another program. Nothing was changed. Quit Kestrova and the "
                                  "other programs, start Kestrova again and choose Repair "
                                  "Database before you open any item.")
                              .arg(m_name));
    }
}

CatalogRepair::~CatalogRepair()
{
    if (m_compactFd >= 0) {
        removeOwnFile(m_compactPath, m_compactFd);
        // SQLite's journal of the copy, left when the compaction failed on a full disk
        ::unlink(QFile::encodeName(m_compactPath + "-journal").constData());
        ::close(m_compactFd);
    }
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

bool CatalogRepair::repair()
{
    const QString what = QString("Repairing the catalogue \"%1\"").arg(m_name);
    {
        QFile f(m_path);
        const QByteArray header = f.open(QIODevice::ReadOnly) ? f.read(100) : QByteArray();
        if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
            throw EngineError(ErrNotADatabase,
                              QString("%1: the file is not a catalogue, or its beginning is "
                                      "destroyed, so nothing in it can be read. Nothing was "
                                      "changed.")
                                  .arg(what));
    }
    m_refusedRows = 0;
    std::optional<Connection> from;
    from.emplace(m_path, SQLITE_OPEN_READWRITE, what);
    if (scalar(*from, "PRAGMA application_id") != CatalogApplicationId)
        throw EngineError(ErrNotACatalog,
                          QString("%1: the file is a database of another program, not a "
                                  "Kestrova catalogue. Nothing was changed.")
                              .arg(what));

    {
        Statement check(*from, "PRAGMA integrity_check");
        int rc = check.prepareResult();
        bool sound = false;
        if (rc == SQLITE_OK) {
            rc = check.step();
            sound = rc == SQLITE_ROW &&
                    qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)),
                            "ok") == 0;
        }
        if (sound)
            return false;
        if (rc != SQLITE_ROW && rc != SQLITE_DONE && !isDamage(rc))
            throwSqliteError(from->db(), rc, what);
    }

    // The list of tables must be readable, or there is nothing to carry over.
    QHash<QString, QStringList> columns;
    for (const auto& table : catalogSchema()) {
        const QSet<QString> present = [&] {
            try {
                return sourceColumns(*from, table.name);
            } catch (const EngineError&) {
                throw EngineError(ErrDamaged,
                                  QString("%1: the file is damaged where it lists its tables, "
                                          "so its rows cannot be found. Nothing was changed; "
                                          "restore the catalogue from a backup copy.")
                                      .arg(what));
            }
        }();
        for (const auto& f : table.fields)
            if (present.contains(f.name.toLower()))
                columns[table.name] << f.name;
    }

    QByteArray freshName = QFile::encodeName(
        QDir(m_folder).filePath(QString(".%1.repair-XXXXXX").arg(m_name)));
    const int freshFd = ::mkostemp(freshName.data(), O_CLOEXEC);
    const QString freshPath = QFile::decodeName(freshName);
    if (freshFd >= 0) {
        ::fchmod(freshFd, m_fileMode);
        ::flock(freshFd, LOCK_EX | LOCK_NB);
    }
    if (freshFd < 0)
        throw EngineError(errno == EACCES || errno == EROFS ? ErrReadOnly : ErrIo,
                          QString("%1: no new file can be written in the folder \"%2\" (%3). "
                                  "Nothing was changed.")
                              .arg(what, m_folder, errnoText(errno)));
    try {
        {
            Connection to(freshPath, SQLITE_OPEN_READWRITE, what);
            // The fresh file is thrown away on any failure and flushed once at the end.
            to.exec("PRAGMA journal_mode = OFF");
            to.exec("PRAGMA synchronous = OFF");
            to.exec(QString("PRAGMA application_id = %1").arg(CatalogApplicationId));
            to.exec(QString("PRAGMA user_version = %1").arg(CatalogSchemaVersion));
            to.exec("BEGIN");
            for (const auto& table : catalogSchema())
                for (const auto& sql : createStatements(table))
                    to.exec(sql);
            for (const auto& table : catalogSchema())
                if (!columns.value(table.name).isEmpty())
                    m_refusedRows += TableSalvage(*from, to, table, columns[table.name]).run();
            writeSequences(to, readSequences(*from));
            to.exec("COMMIT");
        }
        from.reset();
        flushFile(freshFd, what);
        keepDamagedCopy(what);
        if (::rename(QFile::encodeName(freshPath).constData(),
                     QFile::encodeName(m_path).constData()) != 0)
            throw EngineError(ErrIo, QString("%1: the repaired copy could not take the place of "
                                             "the file (%2). Nothing was changed.")
                                         .arg(what, errnoText(errno)));
    } catch (...) {
        removeOwnFile(freshPath, freshFd);
        ::close(freshFd);
        throw;
    }
    flushFolder(m_folder);
    ::close(m_lockFd); // the lock now lives on the repaired file, which nobody else could open
    m_lockFd = freshFd;
    return true;
}

void CatalogRepair::keepDamagedCopy(const QString& what)
{
    // A second name for the damaged file, never over an existing one: rows on its damaged
    // pages may still be recovered from it by other means.
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? QString("%1.damaged").arg(m_name)
                                    : QString("%1.damaged-%2").arg(m_name).arg(n);
        const QByteArray target = QFile::encodeName(QDir(m_folder).filePath(name));
        if (::link(QFile::encodeName(m_path).constData(), target.constData()) == 0) {
            m_damagedCopy = name;
            return;
        }
        if (errno != EEXIST)
            break;
    }
    throw EngineError(ErrIo, QString("%1: the damaged file could not be kept under another name "
                                     "(%2). Nothing was changed.")
                                 .arg(what, errnoText(errno)));
}

void CatalogRepair::compact()
{
    const QString what = QString("Compacting the catalogue \"%1\"").arg(m_name);
    m_compactFd = createOwnFile(m_compactPath, m_fileMode);
    if (m_compactFd < 0) {
        const int err = errno;
        if (err == EEXIST)
            throw EngineError(ErrFileExists,
                              QString("%1: a file \"%2\" appeared in the folder \"%3\" while the "
                                      "catalogue was being repaired. Move it to another folder, "
                                      "then repair again.")
                                  .arg(what, m_compactName, m_folder));
        throw EngineError(err == EACCES || err == EROFS ? ErrReadOnly : ErrIo,
                          QString("%1: the file \"%2\" cannot be created in the folder \"%3\" "
                                  "(%4). The catalogue was not compacted; make the folder "
                                  "writable, then repair again.")
                              .arg(what, m_compactName, m_folder, errnoText(err)));
    }
    {
        Connection from(m_path, SQLITE_OPEN_READWRITE, what);
        Statement vacuum(from, "VACUUM INTO ?");
        int rc = vacuum.prepareResult();
        if (rc == SQLITE_OK) {
            const QByteArray target = QFile::encodeName(m_compactPath);
            sqlite3_bind_text(vacuum.get(), 1, target.constData(), int(target.size()),
                              SQLITE_TRANSIENT);
            rc = vacuum.step();
        }
        if (rc != SQLITE_DONE)
            throwSqliteError(from.db(), rc, what);
    }
    flushFile(m_compactFd, what);
}

void CatalogRepair::replace()
{
    const QString what = QString("Compacting the catalogue \"%1\"").arg(m_name);
    if (m_compactFd < 0)
        throw EngineError(ErrInternal, QString("%1: there is no compacted copy.").arg(what));
    if (::rename(QFile::encodeName(m_compactPath).constData(),
                 QFile::encodeName(m_path).constData()) != 0)
        throw EngineError(ErrIo, QString("%1: the compacted copy could not take the place of the "
                                         "catalogue (%2). The catalogue stays as it was.")
                                     .arg(what, errnoText(errno)));
    flushFolder(m_folder);
    ::close(m_lockFd);
    m_lockFd = m_compactFd;
    m_compactFd = -1;
}

} // namespace catalog
