/*
 * Opens, checks and creates catalogue files, and hands out the transactions, queries and
 * recordsets that work on them. They share one DatabaseHandle through a shared_ptr, so
 * Database::close() shuts the connection for them while the handle itself lives until its last
 * holder goes. open() moves from checks that leave the file alone to those that need SQLite: file
 * type, header bytes, application id, upgrade, whole schema. create() builds a complete file
 * beside the target and then links it into place. Commit and rollback raise the handle's
 * generation, the sign that rows read ahead may be stale.
 */
#include "catalog/Database.h"
#include "catalog/OwnFiles.h"

#include "catalog/CatalogFile.h"
#include "catalog/DatabaseHandle.h"
#include "catalog/Kinds.h"
#include "catalog/RecordsetImpl.h"
#include "catalog/SchemaCheck.h"
#include "catalog/SqliteFunctions.h"
#include "catalog/Upgrades.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalog {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(catalog::Database)
};
} // namespace

using sql::Statement;

// Members are destroyed in reverse order, so the statement goes before this share of the handle.
// Swapping the two could destroy the connection while its statement still exists.
struct Query::Impl {
    std::shared_ptr<DatabaseHandle> handle;
    Statement st;
};

namespace {

// ---------------------------------------------------------------- values

QString fileLabel(const QString& path) { return QFileInfo(path).fileName(); }

void exec(DatabaseHandle& h, const QString& sql, const QString& what)
{
    Statement st(h.connection, sql, what);
    while (st.step()) {
    }
}

} // namespace

// ---------------------------------------------------------------- Database

Database::Database(std::shared_ptr<DatabaseHandle> handle) : m_handle(std::move(handle)) {}

// Also runs when open() throws after making the Database, so a refused file does not stay open.
Database::~Database() { close(); }

void Database::close()
{
    // Only the connection is closed; m_handle stays set. path() therefore still answers
    // afterwards, and queries that share the handle find the connection closed instead of a
    // dangling pointer.
    if (!m_handle)
        return;
    m_handle->connection.close();
}

bool Database::isOpen() const { return m_handle && m_handle->connection.isOpen(); }
QString Database::path() const { return m_handle ? m_handle->path : QString(); }

// The common gate for operations that need an open file: it turns a closed catalogue into
// ErrClosed before the connection is used.
DatabaseHandle& Database::handle()
{
    if (!isOpen())
        throw EngineError(ErrClosed, Words::tr("The catalogue is closed."));
    return *m_handle;
}

std::shared_ptr<Database> Database::open(const QString& path)
{
    const QString name = fileLabel(path);
    const QFileInfo info(path);
    // The type comes first and from stat(): opening a named pipe to read its header would wait
    // for a writer that never comes.
    struct stat st {};
    // stat() follows symbolic links, so a link to a regular file passes and a link to nothing ends
    // as ErrFileNotFound.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        // Saved at once, since building the message may change errno. Only ENOENT means "not
        // found"; a folder that may not be searched (EACCES), for example, becomes ErrCannotOpen.
        const int err = errno;
        if (err != ENOENT)
            throw EngineError(ErrCannotOpen,
                              Words::tr("The catalogue file \"%1\" cannot be read: "
                                        "%2.")
                                  .arg(name, QString::fromLocal8Bit(strerror(err))));
        throw EngineError(ErrFileNotFound,
                          Words::tr("The catalogue file \"%1\" was not found.").arg(name));
    }
    if (S_ISDIR(st.st_mode))
        throw EngineError(ErrCannotOpen,
                          Words::tr("\"%1\" is a folder, not a catalogue file.").arg(name));
    if (!S_ISREG(st.st_mode))
        throw EngineError(ErrCannotOpen,
                          Words::tr("\"%1\" cannot be opened as a catalogue: %2. Move it away, or "
                                    "name a catalogue file.")
                              .arg(name, notRegularFileText(st.st_mode)));

    // Check the header ourselves first: SQLite would take an empty file for a new database and
    // write to it at the first change.
    {
        QByteArray header;
        QString why;
        if (!readDatabaseHeader(path, &header, &why))
            throw EngineError(
                ErrCannotOpen,
                Words::tr("The catalogue file \"%1\" cannot be read: %2.").arg(name, why));
        // The empty file is tested before the signature so that it gets its own message; the next
        // test would catch it too, but call it damaged.
        if (header.size() == 0)
            throw EngineError(ErrNotADatabase,
                              Words::tr("The catalogue file \"%1\" is empty.").arg(name));
        // SQLite's header is 100 bytes long and starts with 15 characters and a zero byte. The
        // explicit length 16 keeps that zero in the comparison; without it the array would end
        // before it.
        if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
            throw EngineError(ErrNotADatabase,
                              Words::tr("\"%1\" is not a Kestrova catalogue: it is not a database "
                                        "file, or its beginning is damaged.")
                                  .arg(name));
        // the format number is in the header too, so a newer file is refused before SQLite
        // (which may roll back a journal or take locks) has seen it
        checkCatalogVersion(catalogHeaderVersion(header), name);
    }

    auto h = std::make_shared<DatabaseHandle>();
    h->path = path;
    const QByteArray file = QFile::encodeName(path);
    auto db = std::shared_ptr<Database>(new Database(h));
    // Repair writes into this same file under SQLite's own locks, so SQLite's locking is all
    // that connections need.
    const QString what = Words::tr("Opening the catalogue \"%1\"").arg(name);
    try {
        // There is no SQLITE_OPEN_CREATE here, so a file that disappears after the stat() above
        // gives an error and not a new, empty database.
        h->connection = sql::Connection(path, SQLITE_OPEN_READWRITE, what);
    } catch (const sql::Error& e) {
        throw EngineError(
            ErrCannotOpen,
            Words::tr("The catalogue file \"%1\" cannot be opened: %2.").arg(name, e.message()));
    }
    // SQLite falls back to read-only access when the file is write-protected, so a successful open
    // does not yet prove that writing is possible.
    if (h->connection.isReadOnly())
        throw EngineError(
            ErrReadOnly,
            Words::tr("The catalogue file \"%1\" is read-only; Kestrova needs to write "
                      "to it. Check the file's permissions.")
                .arg(name));

    const qint64 appId = h->connection.scalar("PRAGMA application_id");
    // once more as SQLite reads it, in case a journal was rolled back into the header
    checkCatalogVersion(h->connection.scalar("PRAGMA user_version"), name);
    // create() sets this id in the same transaction as the tables, so a file still marked with
    // UnfinishedApplicationId is refused here as well.
    if (appId != CatalogApplicationId)
        throw EngineError(ErrNotACatalog,
                          Words::tr("\"%1\" is a database of another program, not a Kestrova "
                                    "catalogue. Move it away so that a new catalogue can be made.")
                              .arg(name));
    // This setting belongs to the connection and is not stored in the file, so every open must
    // make it again. It comes before the upgrade so that the upgrade's own writes are covered.
    exec(*h, "PRAGMA synchronous = FULL", what);
    // an earlier format is brought forward first, then the whole schema must be the program's
    upgradeCatalog(h->connection, name, formatVersions(), catalogSchema(), CatalogSchemaVersion);
    const std::vector<ForeignObject> found = foreignObjects(h->connection);
    if (!found.empty())
        throw EngineError(ErrForeignSchema, foreignObjectsText(name, found));
    return db;
}

void Database::create(const QString& path)
{
    const QString name = fileLabel(path);
    const QString what = Words::tr("Creating the catalogue \"%1\"").arg(name);
    // exists() follows links and says no for a link to nothing, hence the separate isSymLink().
    // This is the early answer; the link() at the end decides if another program takes the name
    // meanwhile.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        throw EngineError(ErrFileExists, Words::tr("%1: the file already exists.").arg(what));

    // Build the whole file under a temporary name, then give it its name in one step.
    const QFileInfo info(path);
    // The temporary file must lie in the target's own folder because link() cannot cross file
    // systems. For "books.db" it is named ".books.db.new-" plus six random characters.
    QTemporaryFile temp(info.absoluteDir().filePath("." + info.fileName() + ".new-XXXXXX"));
    if (!temp.open()) {
        // Kept before other calls can overwrite it. It chooses both the wording and the number:
        // EACCES and EROFS give ErrReadOnly, while a full disk (ENOSPC) gives ErrIo.
        const int err = errno;
        const QString why = err == EROFS    ? Words::tr("its disk is mounted read-only")
                            : err == ENOSPC ? Words::tr("the disk is full")
                            : err == EACCES || err == EPERM ? Words::tr("you may not write to it")
                                                            : temp.errorString();
        throw EngineError(
            err == EACCES || err == EROFS ? ErrReadOnly : ErrIo,
            Words::tr("%1: the folder \"%2\" cannot be written (%3), so no catalogue "
                      "can be made there. Start Kestrova in a folder you may write "
                      "to, or make this one writable for you.")
                .arg(what, info.absolutePath(), why));
    }
    const QString tempPath = temp.fileName();
    // held while it is written, so a start-up beside us does not take it for a leftover
    holdOwnFile(int(temp.handle()));
    // a creation that fails on a full disk leaves SQLite's journal of the temporary file
    auto dropJournal = qScopeGuard([&] { QFile::remove(tempPath + "-journal"); });
    // a temporary file is private to its owner; the catalogue gets the usual permissions
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(tempPath).constData(), 0666 & ~mask);

    const QByteArray tempFile = QFile::encodeName(tempPath);
    {
        // The inner block ends the connection before link(), so the file is complete and closed
        // when it gets its real name.
        sql::Connection c(tempPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, what);
        c.exec("PRAGMA synchronous = FULL");
        writeCatalogMarks(c);
        // unfinished until it is complete: a kill before that leaves a file that the next
        // start knows as ours and removes
        c.exec(QString("PRAGMA application_id = %1").arg(UnfinishedApplicationId));
        sql::Transaction t(c, sql::Transaction::Deferred);
        createCatalogTables(c);
        Statement st(c, "INSERT INTO \"TableType\" (\"TypeName\") VALUES (?)");
        // One prepared statement serves all kinds, and the rows go in as Book, Movie, Music. The
        // reset() in each round is required: SQLite refuses new bindings on a statement that has
        // been stepped and not reset.
        for (const KindDef& kind : itemKinds()) {
            st.bind(1, QString(kind.typeName));
            st.step();
            st.reset();
        }
        // Inside the transaction on purpose: the id is part of the database header, so it is
        // committed together with the tables. A kill before the commit leaves the unfinished mark
        // in force.
        c.exec(QString("PRAGMA application_id = %1").arg(CatalogApplicationId));
        t.commit();
    }
    const QByteArray target = QFile::encodeName(path);
    // link() fails with EEXIST when the name is taken, whereas rename() would silently replace the
    // other file. Afterwards both names lead to the same file, and removing the temporary one
    // leaves the catalogue in place.
    if (::link(tempFile.constData(), target.constData()) != 0) {
        const int err = errno;
        throw EngineError(err == EEXIST ? ErrFileExists : ErrIo,
                          Words::tr("%1: %2.").arg(what, QString::fromLocal8Bit(strerror(err))));
    }
    // the temporary name goes with `temp`; make the new directory entry durable
    const int dirFd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY);
    // The catalogue already has its name here, so a folder that cannot be opened for syncing does
    // not turn the creation into a failure.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database& db)
{
    db.handle(); // throws when closed
    m_handle = db.m_handle;
    // Transactions do not nest: a second one on the same connection is refused here with
    // ErrInternal, before SQLite is asked to begin it.
    if (m_handle->connection.inTransaction())
        throw EngineError(ErrInternal, Words::tr("Starting a transaction: one is open already."));
    // Immediate takes SQLite's write lock now, so a conflict with another writer shows up at the
    // start and not halfway through the work.
    m_t = std::make_unique<sql::Transaction>(m_handle->connection, sql::Transaction::Immediate,
                                             Words::tr("Starting a transaction"));
}

// Leaving the scope without commit() undoes the work; after a successful commit the transaction is
// no longer open and rollback() returns at once.
Transaction::~Transaction() { rollback(); }

void Transaction::commit()
{
    if (!m_handle->connection.isOpen())
        throw EngineError(ErrClosed, Words::tr("The catalogue is closed."));
    m_t->commit(Words::tr("Storing a transaction"));
    // Reached only when the commit succeeded, since a failure throws on the line before.
    ++m_handle->generation;
}

void Transaction::rollback() noexcept
{
    if (!m_t || !m_t->isOpen())
        return;
    m_t->rollback();
    // the recordsets' read-ahead may hold rows that were undone
    ++m_handle->generation;
}

bool Transaction::isOpen() const { return m_t && m_t->isOpen(); }

// ---------------------------------------------------------------- WatchedWork

WatchedWork::WatchedWork(Database& db, WorkWatch& watch)
{
    // Checked before the watch is installed: if this throws, the destructor does not run and there
    // is nothing to take back.
    db.handle(); // throws when closed
    m_handle = db.m_handle;
    m_handle->connection.setWatch(&watch);
}

// Clears the watch instead of restoring an earlier one, so two WatchedWork objects on one
// connection must not overlap. The watch passed in must outlive this object.
WatchedWork::~WatchedWork() { m_handle->connection.setWatch(nullptr); }

void Database::setRowObserver(RowObserver fn)
{
    DatabaseHandle& h = handle();
    h.rowObserver = std::move(fn);
    // An empty function removes the hook; otherwise the callback would call an empty
    // std::function, which throws, in the middle of SQLite's C code.
    if (!h.rowObserver) {
        sqlite3_update_hook(h.db(), nullptr, nullptr);
        return;
    }
    // SQLite keeps the bare pointer to the handle, which stays valid because the connection is a
    // member of that same handle. The callback runs inside the writing statement, so the observer
    // must not use this connection. It is not told whether the row was inserted, changed or
    // deleted.
    sqlite3_update_hook(
        h.db(),
        [](void* p, int, const char*, const char* table, sqlite3_int64 rowid) {
            static_cast<DatabaseHandle*>(p)->rowObserver(table, rowid);
        },
        &h);
}

// Only useful compared with an earlier reading from this same connection; its own commits do not
// change the number.
qint64 Database::dataVersion() { return handle().connection.scalar("PRAGMA data_version"); }

// Answers false for a closed catalogue, unlike the operations that go through handle() and throw.
bool Database::inTransaction() const { return isOpen() && m_handle->connection.inTransaction(); }

Query Database::query(const QString& sql)
{
    auto impl = std::make_unique<Query::Impl>();
    DatabaseHandle& h = handle();
    impl->handle = m_handle;
    try {
        impl->st = Statement(h.connection, sql, Words::tr("Preparing a query"));
    } catch (const sql::Error&) {
        throw;
    } catch (const EngineError&) { // more than one statement
        throw EngineError(ErrBadRecordSource,
                          Words::tr("A query may only read, in one statement."));
    }
    // Tested between preparing and the first step, so a statement that writes is refused before
    // the caller can run it.
    if (!impl->st.isReadOnly())
        throw EngineError(ErrBadRecordSource,
                          Words::tr("A query may only read, in one statement."));
    return Query(std::move(impl));
}

// ---------------------------------------------------------------- Query

Query::Query(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
// The moves and the destructor are defined here because unique_ptr needs the complete Impl to
// delete it, and the header only declares that type.
Query::Query(Query&&) noexcept = default;
Query& Query::operator=(Query&&) noexcept = default;
Query::~Query() = default;

void Query::bind(int position, const QVariant& value) { d->st.bind(position, value); }

bool Query::next()
{
    // close() may have come between two rows, so the connection is tested before each step.
    if (!d->handle->connection.isOpen())
        throw EngineError(ErrClosed, Words::tr("The catalogue is closed."));
    return d->st.step();
}

int Query::columnCount() const { return d->st.columnCount(); }
QString Query::columnName(int column) const { return d->st.columnName(column); }
QVariant Query::value(int column) const { return d->st.value(column); }
QByteArrayView Query::utf8(int column) const { return d->st.utf8(column); }
// Columns count from 0 here, while the positions of bind() count from 1.
qint64 Query::integer(int column) const { return sqlite3_column_int64(d->st.get(), column); }
void Query::reset() { sqlite3_reset(d->st.get()); } // the bindings stay for the next run

// ---------------------------------------------------------------- recordsets

Recordset Database::openRecordset(const QString& source, RecordsetType type)
{
    DatabaseHandle& h = handle();

    // Captures the table and then the rest: "SELECT * FROM [Book] WHERE BookID = 12" gives
    // "[Book]" and " WHERE BookID = 12". A name with spaces needs brackets or double quotes.
    static const QRegularExpression select(
        R"(^\s*SELECT\s+\*\s+FROM\s+(\[[^\]]+\]|"[^"]+"|[A-Za-z_][A-Za-z0-9_]*)(\s.*)?$)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString tableName = source.trimmed();
    QString rest;
    const bool looksLikeQuery = tableName.startsWith("SELECT", Qt::CaseInsensitive);
    if (looksLikeQuery) {
        if (type != RecordsetType::Dynaset)
            throw EngineError(ErrBadRecordSource,
                              "A table-type recordset opens a table, not a query.");
        const auto m = select.match(source);
        if (!m.hasMatch())
            throw EngineError(ErrBadRecordSource,
                              Words::tr("The record source \"%1\" is not a query of one table "
                                        "(SELECT * FROM table ...).")
                                  .arg(source));
        tableName = m.captured(1);
        if (tableName.startsWith('[') || tableName.startsWith('"'))
            tableName = tableName.mid(1, tableName.size() - 2);
        // Keeps its leading white space, which is why the SQL below can join it straight to the
        // table name. It is empty when nothing follows the table.
        rest = m.captured(2);
    }
    const TableDef* table = findTable(tableName);
    if (!table)
        throw EngineError(
            ErrNoSuchTable,
            Words::tr("There is no table named %1 in the catalogue.").arg(tableName));
    const QString what = Words::tr("Reading the table %1").arg(table->name);

    // A catalogue that lacks a table of the schema must say so by name.
    {
        // findTable() knows the program's schema, not this file, so the file is asked separately.
        // The name is bound in the schema's spelling, whatever the caller typed, because this
        // comparison is case-sensitive.
        Statement st(h.connection, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?",
                     what);
        st.bind(1, table->name);
        if (!st.step())
            throw EngineError(ErrNoSuchTable,
                              Words::tr("The catalogue \"%1\" has no table %2; it is damaged or "
                                        "not a Kestrova catalogue.")
                                  .arg(fileLabel(h.path), table->name));
    }
    std::unique_ptr<Recordset::Impl> impl;
    QString querySql;
    if (looksLikeQuery) {
        // The row id comes first, so the table's field number i is found in column i + 1.
        QStringList cols{"rowid"};
        for (const auto& f : table->fields)
            cols << quoteIdentifier(f.name);
        // The three-argument arg() fills all places in one pass, so a "%1" inside the caller's
        // WHERE text is left as it is.
        querySql = QString("SELECT %1 FROM %2%3")
                       .arg(cols.join(", "), quoteIdentifier(table->name), rest);
        Statement check(h.connection, querySql, what); // a faulty source fails here, not later
        impl = makeQueryDynaset(querySql);
    } else {
        impl = makeTableWalk();
    }
    impl->h = m_handle;
    impl->t = table;
    impl->type = type;
    impl->what = what;
    // A plain table name is placed on its first row here, for a dynaset too, after the handle,
    // table and type are set. A query source is not moved here.
    if (!looksLikeQuery)
        impl->moveFirst();
    return Recordset(std::move(impl));
}

} // namespace catalog
