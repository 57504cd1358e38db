#include "catalog/Database.h"
#include "catalog/Repair.h"

#include "catalog/Criteria.h"
#include "catalog/SqliteFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <deque>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalog {

struct Query::Impl {
    std::shared_ptr<DatabaseHandle> handle;
    sqlite3_stmt* st = nullptr;
};

// ---------------------------------------------------------------- Currency

std::optional<Currency> Currency::parse(QStringView text, QChar decimalPoint)
{
    QStringView s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (s.front() == '-' || s.front() == '+') {
        negative = s.front() == '-';
        s = s.mid(1);
    }
    qint64 whole = 0;
    qint64 frac = 0;
    int fracDigits = 0;
    bool seenPoint = false;
    bool anyDigit = false;
    for (QChar c : s) {
        if (c == decimalPoint && !seenPoint) {
            seenPoint = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            anyDigit = true;
            const int d = c.unicode() - '0';
            if (seenPoint) {
                if (++fracDigits > 4) {
                    if (d != 0) // more precision than the field keeps
                        return std::nullopt;
                    continue;
                }
                frac = frac * 10 + d;
            } else {
                if (whole > (INT64_MAX / 10000 - d) / 10)
                    return std::nullopt;
                whole = whole * 10 + d;
            }
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    for (int i = std::min(fracDigits, 4); i < 4; ++i)
        frac *= 10;
    if (whole > (INT64_MAX - frac) / 10000)
        return std::nullopt;
    const qint64 units = whole * 10000 + frac;
    return Currency{negative ? -units : units};
}

QString Currency::toString(QChar decimalPoint) const
{
    const bool negative = units < 0;
    const quint64 abs = negative ? quint64(-(units + 1)) + 1 : quint64(units);
    QString out = QString::number(abs / 10000);
    quint64 frac = abs % 10000;
    if (frac) {
        QString digits = QString::number(frac).rightJustified(4, '0');
        while (digits.endsWith('0'))
            digits.chop(1);
        out += decimalPoint + digits;
    }
    return negative ? '-' + out : out;
}

namespace {

// ---------------------------------------------------------------- values

QString fileLabel(const QString& path) { return QFileInfo(path).fileName(); }

void bindValue(sqlite3_stmt* st, int pos, const QVariant& v)
{
    if (v.isNull() || !v.isValid()) {
        sqlite3_bind_null(st, pos);
        return;
    }
    if (v.typeId() == qMetaTypeId<Currency>()) {
        sqlite3_bind_int64(st, pos, v.value<Currency>().units);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        sqlite3_bind_int(st, pos, v.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        sqlite3_bind_int64(st, pos, v.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(st, pos, v.toDouble());
        break;
    case QMetaType::QDate:
        sqlite3_bind_text(st, pos, v.toDate().toString(Qt::ISODate).toUtf8().constData(), -1,
                          SQLITE_TRANSIENT);
        break;
    default: {
        const QByteArray utf8 = v.toString().toUtf8();
        sqlite3_bind_text(st, pos, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

QVariant rawColumn(sqlite3_stmt* st, int col)
{
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(st, col)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, col));
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)),
                                          sqlite3_column_bytes(st, col)));
    default:
        return {};
    }
}

QVariant typedColumn(sqlite3_stmt* st, int col, FieldType type)
{
    if (sqlite3_column_type(st, col) == SQLITE_NULL)
        return {};
    switch (type) {
    case FieldType::Boolean:
        return QVariant(sqlite3_column_int64(st, col) != 0);
    case FieldType::Int16:
    case FieldType::Int32:
        return QVariant(int(sqlite3_column_int64(st, col)));
    case FieldType::Currency:
        return QVariant::fromValue(Currency{sqlite3_column_int64(st, col)});
    case FieldType::DateTime:
        return QVariant(QDate::fromString(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col))),
            Qt::ISODate));
    case FieldType::Text:
        if (sqlite3_column_type(st, col) == SQLITE_TEXT) // straight to the text, no detour
            return QVariant(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(st, col)),
                sqlite3_column_bytes(st, col)));
        return rawColumn(st, col).toString();
    }
    return {};
}

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(DatabaseHandle& h, const QString& sql, const QString& what) : m_h(h), m_what(what)
    {
        const QByteArray utf8 = sql.toUtf8();
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(h.db, utf8.constData(), int(utf8.size()), &m_st, &tail);
        if (rc != SQLITE_OK)
            throwSqliteError(h.db, rc, what);
        if (tail && QByteArray(tail).trimmed().size() > 0) {
            sqlite3_finalize(m_st);
            m_st = nullptr;
            throw EngineError(ErrBadRecordSource, QString("%1: only one statement is allowed.").arg(what));
        }
    }
    ~Statement() { sqlite3_finalize(m_st); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return m_st; }
    void bind(int pos, const QVariant& v) { bindValue(m_st, pos, v); }
    bool step()
    {
        const int rc = sqlite3_step(m_st);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throwSqliteError(m_h.db, rc, m_what);
    }

private:
    DatabaseHandle& m_h;
    QString m_what;
    sqlite3_stmt* m_st = nullptr;
};

void exec(DatabaseHandle& h, const QString& sql, const QString& what)
{
    Statement st(h, sql, what);
    while (st.step()) {
    }
}

QString valueText(const QVariant& v)
{
    if (v.isNull())
        return "(empty)";
    if (v.typeId() == qMetaTypeId<Currency>())
        return v.value<Currency>().toString();
    if (v.typeId() == QMetaType::QString)
        return '"' + v.toString() + '"';
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

} // namespace

// ---------------------------------------------------------------- Database

Database::Database(std::shared_ptr<DatabaseHandle> handle) : m_handle(std::move(handle)) {}

Database::~Database() { close(); }

void Database::close()
{
    if (!m_handle)
        return;
    if (m_handle->db)
        sqlite3_close_v2(m_handle->db);
    m_handle->db = nullptr;
    if (m_handle->lockFd >= 0) {
        ::close(m_handle->lockFd);
        m_handle->lockFd = -1;
    }
}

bool Database::isOpen() const { return m_handle && m_handle->db; }
QString Database::path() const { return m_handle ? m_handle->path : QString(); }

DatabaseHandle& Database::handle()
{
    if (!isOpen())
        throw EngineError(ErrClosed, "The catalogue is closed.");
    return *m_handle;
}

std::shared_ptr<Database> Database::open(const QString& path)
{
    const QString name = fileLabel(path);
    const QFileInfo info(path);
    if (!info.exists())
        throw EngineError(ErrFileNotFound,
                          QString("The catalogue file \"%1\" was not found.").arg(name));
    if (info.isDir())
        throw EngineError(ErrCannotOpen,
                          QString("\"%1\" is a folder, not a catalogue file.").arg(name));

    // Check the header ourselves first: SQLite would take an empty file for a new database and
    // write to it at the first change.
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw EngineError(ErrCannotOpen,
                              QString("The catalogue file \"%1\" cannot be read: %2.")
                                  .arg(name, f.errorString()));
        const QByteArray header = f.read(100);
        if (header.size() == 0)
            throw EngineError(ErrNotADatabase,
                              QString("The catalogue file \"%1\" is empty.").arg(name));
        if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
            throw EngineError(ErrNotADatabase,
                              QString("\"%1\" is not a Kestrova catalogue: it is not a database "
                                      "file, or its beginning is damaged.")
                                  .arg(name));
    }

    auto h = std::make_shared<DatabaseHandle>();
    h->path = path;
    const QByteArray file = QFile::encodeName(path);
    auto db = std::shared_ptr<Database>(new Database(h));
    // Repair writes into this same file under SQLite's own locks, so SQLite's locking is all
    // that connections need.
    int rc = sqlite3_open_v2(file.constData(), &h->db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString detail = QString::fromUtf8(sqlite3_errmsg(h->db));
        throw EngineError(ErrCannotOpen,
                          QString("The catalogue file \"%1\" cannot be opened: %2.").arg(name, detail));
    }
    sqlite3_extended_result_codes(h->db, 1);
    sqlite3_busy_timeout(h->db, 3000);
    registerCatalogFunctions(h->db);
    if (sqlite3_db_readonly(h->db, "main") == 1)
        throw EngineError(ErrReadOnly,
                          QString("The catalogue file \"%1\" is read-only; Kestrova needs to write "
                                  "to it. Check the file's permissions.")
                              .arg(name));

    const QString what = QString("Opening the catalogue \"%1\"").arg(name);
    int appId = 0;
    {
        Statement st(*h, "PRAGMA application_id", what);
        if (st.step())
            appId = sqlite3_column_int(st.get(), 0);
    }
    if (appId != CatalogApplicationId)
        throw EngineError(ErrNotACatalog,
                          QString("\"%1\" is a database of another program, not a Kestrova "
                                  "catalogue. Move it away so that a new catalogue can be made.")
                              .arg(name));
    exec(*h, "PRAGMA synchronous = FULL", what);
    return db;
}

void Database::create(const QString& path)
{
    const QString name = fileLabel(path);
    const QString what = QString("Creating the catalogue \"%1\"").arg(name);
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        throw EngineError(ErrFileExists, QString("%1: the file already exists.").arg(what));

    // Build the whole file under a temporary name, then give it its name in one step.
    const QFileInfo info(path);
    QTemporaryFile temp(info.absoluteDir().filePath("." + info.fileName() + ".new-XXXXXX"));
    if (!temp.open())
        throw EngineError(ErrIo, QString("%1: the folder cannot be written (%2).")
                                     .arg(what, temp.errorString()));
    const QString tempPath = temp.fileName();
    // held while it is written, so a start-up beside us does not take it for a leftover
    holdOwnFile(int(temp.handle()));
    // a creation that fails on a full disk leaves SQLite's journal of the temporary file
    auto dropJournal = qScopeGuard([&] { QFile::remove(tempPath + "-journal"); });
    // a temporary file is private to its owner; the catalogue gets the usual permissions
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(tempPath).constData(), 0666 & ~mask);

    auto h = std::make_shared<DatabaseHandle>();
    h->path = tempPath;
    const QByteArray tempFile = QFile::encodeName(tempPath);
    {
        Database db(h);
        int rc = sqlite3_open_v2(tempFile.constData(), &h->db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK)
            throwSqliteError(h->db, rc, what);
        sqlite3_extended_result_codes(h->db, 1);
        registerCatalogFunctions(h->db);
        exec(*h, "PRAGMA synchronous = FULL", what);
        // unfinished until it is complete: a kill before that leaves a file that the next
        // start knows as ours and removes
        exec(*h, QString("PRAGMA application_id = %1").arg(UnfinishedApplicationId), what);
        exec(*h, QString("PRAGMA user_version = %1").arg(CatalogSchemaVersion), what);
        exec(*h, "BEGIN", what);
        for (const auto& table : catalogSchema())
            for (const auto& sql : createStatements(table))
                exec(*h, sql, what);
        for (const char* kind : {"Book", "Movie", "Music"}) {
            Statement st(*h, "INSERT INTO \"TableType\" (\"TypeName\") VALUES (?)", what);
            st.bind(1, QString(kind));
            st.step();
        }
        exec(*h, QString("PRAGMA application_id = %1").arg(CatalogApplicationId), what);
        exec(*h, "COMMIT", what);
        db.close();
    }
    const QByteArray target = QFile::encodeName(path);
    if (::link(tempFile.constData(), target.constData()) != 0) {
        const int err = errno;
        throw EngineError(err == EEXIST ? ErrFileExists : ErrIo,
                          QString("%1: %2.").arg(what, QString::fromLocal8Bit(strerror(err))));
    }
    // the temporary name goes with `temp`; make the new directory entry durable
    const int dirFd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

void Database::beginTrans() { exec(handle(), "BEGIN IMMEDIATE", "Starting a transaction"); }

void Database::commitTrans()
{
    exec(handle(), "COMMIT", "Storing a transaction");
    ++m_handle->generation;
}

void Database::rollback()
{
    if (inTransaction())
        exec(handle(), "ROLLBACK", "Undoing a transaction");
    ++m_handle->generation;
}

bool Database::inTransaction() const { return isOpen() && !sqlite3_get_autocommit(m_handle->db); }

Query Database::query(const QString& sql)
{
    auto impl = std::make_unique<Query::Impl>();
    DatabaseHandle& h = handle();
    impl->handle = m_handle;
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(h.db, utf8.constData(), int(utf8.size()), &impl->st, &tail);
    if (rc != SQLITE_OK)
        throwSqliteError(h.db, rc, "Preparing a query");
    if ((tail && QByteArray(tail).trimmed().size() > 0) || !sqlite3_stmt_readonly(impl->st)) {
        sqlite3_finalize(impl->st);
        impl->st = nullptr;
        throw EngineError(ErrBadRecordSource, "A query may only read, in one statement.");
    }
    return Query(std::move(impl));
}

// ---------------------------------------------------------------- Query

Query::Query(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Query::Query(Query&&) noexcept = default;
Query& Query::operator=(Query&&) noexcept = default;
Query::~Query()
{
    if (d && d->st)
        sqlite3_finalize(d->st);
}

void Query::bind(int position, const QVariant& value) { bindValue(d->st, position, value); }

bool Query::next()
{
    if (!d->handle->db)
        throw EngineError(ErrClosed, "The catalogue is closed.");
    const int rc = sqlite3_step(d->st);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throwSqliteError(d->handle->db, rc, "Reading the catalogue");
}

int Query::columnCount() const { return sqlite3_column_count(d->st); }
QString Query::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(d->st, column));
}
QVariant Query::value(int column) const { return rawColumn(d->st, column); }
void Query::reset() { sqlite3_reset(d->st); }

// ---------------------------------------------------------------- Recordset

namespace {

struct Row {
    qint64 rowid = 0;
    QVector<QVariant> values;
};

} // namespace

struct Recordset::Impl {
    std::shared_ptr<DatabaseHandle> h;
    const TableDef* t = nullptr;
    RecordsetType type = RecordsetType::Table;
    QString what;

    // order of the walk: index fields (empty: the table's own order), then rowid
    const IndexDef* index = nullptr;
    QVector<int> orderCols;

    // dynaset over a query: its rows, materialised
    bool isQuery = false;
    QString querySql;
    std::vector<Row> rows;
    qsizetype pos = 0;

    // table walk: current row and the rows fetched ahead
    std::optional<Row> cur;
    bool curDeleted = false;
    std::deque<Row> ahead;
    quint64 aheadGeneration = 0;
    int batch = 0; // rows of the last read-ahead; 0 after a Seek or a move to a bookmark
    bool atEof = true;
    bool atBof = true;
    bool noMatch = false;

    int mode = EditNone;
    QVector<QVariant> pending;
    qint64 editRowid = 0;
    qint64 lastModified = 0;

    DatabaseHandle& db()
    {
        if (!h || !h->db)
            throw EngineError(ErrClosed, QString("%1: the recordset is closed.").arg(what));
        return *h;
    }

    QString columnList() const
    {
        QStringList cols{"rowid"};
        for (const auto& f : t->fields)
            cols << quoteIdentifier(f.name);
        return cols.join(", ");
    }

    Row readRow(sqlite3_stmt* st) const
    {
        Row r;
        r.rowid = sqlite3_column_int64(st, 0);
        r.values.reserve(int(t->fields.size()));
        for (int i = 0; i < int(t->fields.size()); ++i)
            r.values << typedColumn(st, i + 1, t->fields[i].type);
        return r;
    }

    int fieldIndex(const QString& name) const
    {
        // callers almost always spell the name as declared; that test is much cheaper
        for (int i = 0; i < int(t->fields.size()); ++i)
            if (t->fields[i].name == name)
                return i;
        for (int i = 0; i < int(t->fields.size()); ++i)
            if (t->fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        throw EngineError(ErrNoSuchField,
                          QString("The table %1 has no field named %2.").arg(t->name, name));
    }

    QString orderBy() const
    {
        QStringList cols;
        for (int c : orderCols)
            cols << quoteIdentifier(t->fields[c].name);
        cols << "rowid";
        return cols.join(", ");
    }

    // Rows after `after` in walk order; the walk reads in small batches so a large table is
    // never held in memory, and writes in between are seen by the next batch.
    std::deque<Row> fetchAfter(const Row* after, int limit, const QString& extraWhere = {},
                               const QVariant& extraValue = {})
    {
        QString sql = QString("SELECT %1 FROM %2").arg(columnList(), quoteIdentifier(t->name));
        QStringList where;
        if (after) {
            QStringList lhs, rhs;
            for (int c : orderCols) {
                lhs << quoteIdentifier(t->fields[c].name);
                rhs << "?";
            }
            lhs << "rowid";
            rhs << "?";
            where << QString("(%1) > (%2)").arg(lhs.join(", "), rhs.join(", "));
        }
        if (!extraWhere.isEmpty())
            where << extraWhere;
        if (!where.isEmpty())
            sql += " WHERE " + where.join(" AND ");
        sql += QString(" ORDER BY %1 LIMIT %2").arg(orderBy()).arg(limit);
        Statement st(db(), sql, what);
        int pos = 1;
        if (after) {
            for (int c : orderCols)
                st.bind(pos++, after->values[c]);
            st.bind(pos++, after->rowid);
        }
        if (!extraWhere.isEmpty())
            st.bind(pos++, extraValue);
        std::deque<Row> out;
        while (st.step())
            out.push_back(readRow(st.get()));
        return out;
    }

    void setCurrent(std::optional<Row> r)
    {
        batch = 0;
        cur = std::move(r);
        curDeleted = false;
        atEof = !cur;
        atBof = false;
        ahead.clear();
    }

    // A query's rows are read at the first use that needs them, so a row source that only
    // feeds a list (forEachRow) is stepped once, reading only the columns the list shows.
    bool loaded = false;
    void ensureLoaded()
    {
        if (isQuery && !loaded)
            loadQuery();
    }

    void loadQuery()
    {
        loaded = true;
        rows.clear();
        Statement st(db(), querySql, what);
        while (st.step())
            rows.push_back(readRow(st.get()));
        pos = 0;
        atEof = atBof = rows.empty();
        curDeleted = false;
    }

    void first()
    {
        if (isQuery) {
            pos = 0;
            atEof = atBof = rows.empty();
            curDeleted = false;
            return;
        }
        auto r = fetchAfter(nullptr, 1);
        setCurrent(r.empty() ? std::nullopt : std::optional<Row>(r.front()));
        atBof = !cur;
    }

    const Row* current() const
    {
        if (isQuery)
            return (!atEof && pos >= 0 && pos < qsizetype(rows.size())) ? &rows[pos] : nullptr;
        return cur ? &*cur : nullptr;
    }

    const Row& requireCurrent() const
    {
        const Row* r = current();
        if (!r || curDeleted)
            throw EngineError(ErrNoCurrentRecord,
                              QString("%1: there is no current record.").arg(what));
        return *r;
    }

    void bumpGeneration() { ++db().generation; }

    void checkValues(const QVector<QVariant>& values) const;
};

namespace {

QVariant coerce(const TableDef& t, const FieldDef& f, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    auto wrongType = [&] {
        return EngineError(ErrWrongType, QString("The value %1 does not fit the field %2 of %3.")
                                             .arg(valueText(v), f.name, t.name));
    };
    const bool isText = v.typeId() == QMetaType::QString;
    switch (f.type) {
    case FieldType::Text:
        return v.toString();
    case FieldType::Boolean:
        if (v.typeId() == QMetaType::Bool)
            return v;
        if (isText)
            throw wrongType();
        return QVariant(v.toLongLong() != 0);
    case FieldType::Int16:
    case FieldType::Int32: {
        if (v.typeId() == qMetaTypeId<Currency>() || v.typeId() == QMetaType::QDate)
            throw wrongType();
        if (isText && v.toString().trimmed().isEmpty())
            return {};
        bool ok = false;
        const qlonglong n = isText ? v.toString().trimmed().toLongLong(&ok) : v.toLongLong(&ok);
        if (!ok || (v.typeId() == QMetaType::Double && double(n) != v.toDouble()))
            throw wrongType();
        return QVariant(n);
    }
    case FieldType::Currency: {
        if (v.typeId() == qMetaTypeId<Currency>())
            return v;
        if (isText) {
            if (v.toString().trimmed().isEmpty())
                return {};
            auto c = Currency::parse(v.toString());
            if (!c)
                throw wrongType();
            return QVariant::fromValue(*c);
        }
        if (v.typeId() == QMetaType::Double)
            return QVariant::fromValue(Currency{qint64(std::llround(v.toDouble() * 10000.0))});
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (!ok)
            throw wrongType();
        return QVariant::fromValue(Currency{n * 10000});
    }
    case FieldType::DateTime: {
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().isValid() ? v : throw wrongType();
        if (v.typeId() == QMetaType::QDateTime)
            return QVariant(v.toDateTime().date());
        if (isText) {
            if (v.toString().trimmed().isEmpty())
                return {};
            const QDate d = QDate::fromString(v.toString().trimmed(), Qt::ISODate);
            if (!d.isValid())
                throw wrongType();
            return QVariant(d);
        }
        throw wrongType();
    }
    }
    return v;
}

} // namespace

void Recordset::Impl::checkValues(const QVector<QVariant>& values) const
{
    for (int i = 0; i < int(t->fields.size()); ++i) {
        const FieldDef& f = t->fields[i];
        const QVariant& v = values[i];
        if (f.isAutoIncrement())
            continue;
        if (v.isNull()) {
            if (t->isKeyField(f.name))
                throw EngineError(ErrNullKey, QString("The field %1 of %2 must have a value: it is "
                                                      "part of an index of the table.")
                                                  .arg(f.name, t->name));
            continue;
        }
        auto range = [&](qlonglong lo, qlonglong hi) {
            const qlonglong n = v.toLongLong();
            if (n < lo || n > hi)
                throw EngineError(ErrValueOutOfRange,
                                  QString("The value %1 is too large for the field %2 of %3 "
                                          "(from %4 to %5).")
                                      .arg(n)
                                      .arg(f.name, t->name)
                                      .arg(lo)
                                      .arg(hi));
        };
        switch (f.type) {
        case FieldType::Text: {
            const qsizetype len = v.toString().toUcs4().size();
            if (len > f.size)
                throw EngineError(ErrValueTooLong,
                                  QString("The text for the field %1 of %2 is %3 characters "
                                          "long; at most %4 fit.")
                                      .arg(f.name, t->name)
                                      .arg(len)
                                      .arg(f.size));
            break;
        }
        case FieldType::Int16:
            range(-32768, 32767);
            break;
        case FieldType::Int32:
            range(INT32_MIN, INT32_MAX);
            break;
        default:
            break;
        }
    }
}

Recordset::Recordset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

Recordset Database::openRecordset(const QString& source, RecordsetType type)
{
    DatabaseHandle& h = handle();
    auto impl = std::make_unique<Recordset::Impl>();
    impl->h = m_handle;
    impl->type = type;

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
                              QString("The record source \"%1\" is not a query of one table "
                                      "(SELECT * FROM table ...).")
                                  .arg(source));
        tableName = m.captured(1);
        if (tableName.startsWith('[') || tableName.startsWith('"'))
            tableName = tableName.mid(1, tableName.size() - 2);
        rest = m.captured(2);
    }
    impl->t = findTable(tableName);
    if (!impl->t)
        throw EngineError(ErrNoSuchTable,
                          QString("There is no table named %1 in the catalogue.").arg(tableName));
    impl->what = QString("Reading the table %1").arg(impl->t->name);

    // A catalogue that lacks a table of the schema must say so by name.
    {
        Statement st(h, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", impl->what);
        st.bind(1, impl->t->name);
        if (!st.step())
            throw EngineError(ErrNoSuchTable,
                              QString("The catalogue \"%1\" has no table %2; it is damaged or "
                                      "not a Kestrova catalogue.")
                                  .arg(fileLabel(h.path), impl->t->name));
    }
    if (looksLikeQuery) {
        impl->isQuery = true;
        impl->querySql = QString("SELECT %1 FROM %2%3")
                             .arg(impl->columnList(), quoteIdentifier(impl->t->name), rest);
        Statement check(h, impl->querySql, impl->what); // a faulty source fails here, not later
    } else {
        impl->first();
    }
    return Recordset(std::move(impl));
}

const TableDef& Recordset::table() const { return *d->t; }
RecordsetType Recordset::type() const { return d->type; }

void Recordset::setIndex(const QString& indexName)
{
    if (d->type != RecordsetType::Table)
        throw EngineError(ErrNoSuchIndex, "Only a table-type recordset has an index.");
    const IndexDef* idx = d->t->index(indexName);
    if (!idx)
        throw EngineError(ErrNoSuchIndex, QString("The table %1 has no index named \"%2\".")
                                              .arg(d->t->name, indexName));
    d->index = idx;
    d->orderCols.clear();
    if (!isRowidIndex(*d->t, *idx))
        for (const auto& f : idx->fields)
            d->orderCols << d->fieldIndex(f);
    d->first();
}

QString Recordset::index() const { return d->index ? d->index->name : QString(); }

void Recordset::seek(const QString& comparison, const QVariant& key)
{
    if (!d->index)
        throw EngineError(ErrNoSuchIndex,
                          QString("Seek on the table %1 needs an index first.").arg(d->t->name));
    if (comparison != "=" && comparison != ">=")
        throw EngineError(ErrBadCriteria, QString("Seek does not know the comparison \"%1\".")
                                              .arg(comparison));
    const FieldDef& f = *d->t->field(d->index->fields.front());
    const QVariant value = coerce(*d->t, f, key);
    const QString col = isRowidIndex(*d->t, *d->index) ? QString("rowid") : quoteIdentifier(f.name);
    auto r = d->fetchAfter(nullptr, 1, QString("%1 %2 ?").arg(col, comparison), value);
    d->noMatch = r.empty();
    if (d->noMatch) {
        d->setCurrent(std::nullopt);
        return;
    }
    d->setCurrent(r.front());
}

void Recordset::findFirst(const QString& criteria)
{
    d->ensureLoaded();
    if (d->type != RecordsetType::Dynaset)
        throw EngineError(ErrBadCriteria, "FindFirst works on a dynaset.");
    const CompiledCriteria c = compileCriteria(*d->t, criteria);
    if (d->isQuery) {
        // first row of the dynaset, in its order, that matches
        QString sql = QString("SELECT rowid FROM %1 WHERE rowid = ? AND (%2)")
                          .arg(quoteIdentifier(d->t->name), c.where);
        Statement st(d->db(), sql, d->what);
        for (qsizetype i = 0; i < qsizetype(d->rows.size()); ++i) {
            sqlite3_reset(st.get());
            st.bind(1, d->rows[i].rowid);
            for (int p = 0; p < c.values.size(); ++p)
                st.bind(p + 2, c.values[p]);
            if (st.step()) {
                d->pos = i;
                d->atEof = d->atBof = false;
                d->noMatch = false;
                return;
            }
        }
        d->noMatch = true;
        return;
    }
    QString sql = QString("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid LIMIT 1")
                      .arg(d->columnList(), quoteIdentifier(d->t->name), c.where);
    Statement st(d->db(), sql, d->what);
    for (int p = 0; p < c.values.size(); ++p)
        st.bind(p + 1, c.values[p]);
    if (st.step()) {
        d->noMatch = false;
        // a found row becomes current; the walk continues in rowid order from it
        d->index = nullptr;
        d->orderCols.clear();
        d->setCurrent(d->readRow(st.get()));
    } else {
        d->noMatch = true; // the current record stays as it was
    }
}

bool Recordset::noMatch() const { return d->noMatch; }
bool Recordset::eof() const
{
    d->ensureLoaded();
    return d->atEof;
}

bool Recordset::bof() const
{
    d->ensureLoaded();
    return d->atBof;
}

void Recordset::moveFirst()
{
    d->ensureLoaded();
    d->first();
}

void Recordset::moveNext()
{
    d->ensureLoaded();
    if (d->atEof)
        throw EngineError(ErrNoCurrentRecord,
                          QString("%1: there is no next record.").arg(d->what));
    if (d->isQuery) {
        ++d->pos;
        d->curDeleted = false;
        d->atEof = d->pos >= qsizetype(d->rows.size());
        return;
    }
    if (d->ahead.empty() || d->aheadGeneration != d->db().generation) {
        // a long undisturbed walk reads ever larger batches, so 100,000 rows take a few dozen
        // queries instead of 1,500; a write or a Seek starts again from a small one
        const bool undisturbed = d->batch > 0 && d->aheadGeneration == d->db().generation;
        d->batch = undisturbed ? std::min(d->batch * 4, 4096) : 64;
        d->ahead = d->fetchAfter(&*d->cur, d->batch);
        d->aheadGeneration = d->db().generation;
    }
    if (d->ahead.empty()) {
        d->cur.reset();
        d->curDeleted = false;
        d->atEof = true;
        return;
    }
    d->cur = std::move(d->ahead.front());
    d->ahead.pop_front();
    d->curDeleted = false;
}

void Recordset::moveLast()
{
    d->ensureLoaded();
    if (d->isQuery) {
        d->pos = qsizetype(d->rows.size()) - 1;
        d->atEof = d->atBof = d->rows.empty();
        return;
    }
    QStringList desc;
    for (int c : d->orderCols)
        desc << quoteIdentifier(d->t->fields[c].name) + " DESC";
    desc << "rowid DESC";
    Statement st(d->db(), QString("SELECT %1 FROM %2 ORDER BY %3 LIMIT 1")
                              .arg(d->columnList(), quoteIdentifier(d->t->name), desc.join(", ")),
                 d->what);
    d->setCurrent(st.step() ? std::optional<Row>(d->readRow(st.get())) : std::nullopt);
    d->atBof = !d->cur;
}

QVariant Recordset::field(const QString& name) const
{
    d->ensureLoaded();
    const int i = d->fieldIndex(name);
    if (d->mode != EditNone)
        return d->pending[i];
    return d->requireCurrent().values[i];
}

void Recordset::forEachRow(const QStringList& fields,
                           const std::function<void(const QVariant* values)>& fn) const
{
    QVector<int> cols;
    for (const QString& f : fields)
        cols << d->fieldIndex(f);
    QVector<QVariant> values(cols.size());
    if (d->isQuery && d->loaded) {
        for (const Row& r : d->rows) {
            for (int i = 0; i < cols.size(); ++i)
                values[i] = r.values[cols[i]];
            fn(values.constData());
        }
        return;
    }
    if (d->isQuery) { // not read yet: step the query once, for these columns only
        Statement st(d->db(), d->querySql, d->what);
        while (st.step()) {
            for (int i = 0; i < cols.size(); ++i) // column 0 is the rowid
                values[i] = typedColumn(st.get(), cols[i] + 1, d->t->fields[cols[i]].type);
            fn(values.constData());
        }
        return;
    }
    QStringList names;
    for (int c : cols)
        names << quoteIdentifier(d->t->fields[c].name);
    const QString order = d->orderBy();
    Statement st(d->db(), QString("SELECT %1 FROM %2 ORDER BY %3")
                              .arg(names.join(", "), quoteIdentifier(d->t->name), order),
                 d->what);
    while (st.step()) {
        for (int i = 0; i < cols.size(); ++i)
            values[i] = typedColumn(st.get(), i, d->t->fields[cols[i]].type);
        fn(values.constData());
    }
}

void Recordset::setField(const QString& name, const QVariant& value)
{
    const int i = d->fieldIndex(name);
    const FieldDef& f = d->t->fields[i];
    if (d->mode == EditNone)
        throw EngineError(ErrNotEditing,
                          QString("The field %1 of %2 can only be set after AddNew or Edit.")
                              .arg(f.name, d->t->name));
    if (f.isAutoIncrement())
        throw EngineError(ErrNotUpdatable,
                          QString("The field %1 of %2 is numbered by the catalogue and cannot "
                                  "be changed.")
                              .arg(f.name, d->t->name));
    d->pending[i] = coerce(*d->t, f, value);
}

void Recordset::addNew()
{
    d->db();
    d->mode = EditAdd;
    d->pending = QVector<QVariant>(int(d->t->fields.size()));
    for (int i = 0; i < int(d->t->fields.size()); ++i)
        if (d->t->fields[i].type == FieldType::Boolean)
            d->pending[i] = false;
}

void Recordset::edit()
{
    d->ensureLoaded();
    const Row& r = d->requireCurrent();
    d->mode = EditInProgress;
    d->pending = r.values;
    d->editRowid = r.rowid;
}

void Recordset::update()
{
    d->ensureLoaded();
    if (d->mode == EditNone)
        throw EngineError(ErrNotEditing,
                          QString("Update on %1 without AddNew or Edit.").arg(d->t->name));
    d->checkValues(d->pending);
    DatabaseHandle& h = d->db();
    const TableDef& t = *d->t;
    QStringList cols, marks;
    QVector<QVariant> values;
    for (int i = 0; i < int(t.fields.size()); ++i) {
        if (t.fields[i].isAutoIncrement())
            continue;
        cols << quoteIdentifier(t.fields[i].name);
        marks << "?";
        values << d->pending[i];
    }
    QString sql;
    if (d->mode == EditAdd) {
        sql = QString("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoteIdentifier(t.name), cols.join(", "), marks.join(", "));
    } else {
        QStringList sets;
        for (const auto& c : cols)
            sets << c + " = ?";
        sql = QString("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoteIdentifier(t.name), sets.join(", "));
    }
    const QString what = QString("Saving a row of %1").arg(t.name);
    Statement st(h, sql, what);
    for (int i = 0; i < values.size(); ++i)
        st.bind(i + 1, values[i]);
    if (d->mode == EditInProgress)
        st.bind(values.size() + 1, d->editRowid);
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_DONE) {
        if ((rc & 0xff) == SQLITE_CONSTRAINT) {
            // name the index and the values it already holds
            for (const auto& idx : t.indexes) {
                const QString needle = QString("%1.%2").arg(t.name, idx.fields.join(QString(", ") + t.name + "."));
                if (QString::fromUtf8(sqlite3_errmsg(h.db)).contains(needle)) {
                    QStringList parts;
                    for (const auto& f : idx.fields)
                        parts << QString("%1 %2").arg(f, valueText(d->pending[d->fieldIndex(f)]));
                    throw EngineError(ErrDuplicate,
                                      QString("The table %1 already has a row with %2. The index "
                                              "\"%3\" allows each value only once; choose "
                                              "another.")
                                          .arg(t.name, parts.join(" and "), idx.name));
                }
            }
        }
        throwSqliteError(h.db, rc, what);
    }
    d->lastModified = d->mode == EditAdd ? sqlite3_last_insert_rowid(h.db) : d->editRowid;
    d->bumpGeneration();
    // the stored values, as the row now reads
    Row stored;
    stored.rowid = d->lastModified;
    stored.values = d->pending;
    if (const FieldDef* id = t.autoIncrementField())
        stored.values[d->fieldIndex(id->name)] = QVariant(int(stored.rowid));
    if (d->isQuery) {
        auto it = std::find_if(d->rows.begin(), d->rows.end(),
                               [&](const Row& r) { return r.rowid == stored.rowid; });
        if (it != d->rows.end())
            *it = stored;
        else
            d->rows.push_back(stored);
    } else if (d->mode == EditInProgress && d->cur && d->cur->rowid == stored.rowid) {
        d->cur = stored;
    }
    d->mode = EditNone;
    d->pending.clear();
}

void Recordset::cancelUpdate()
{
    d->mode = EditNone;
    d->pending.clear();
}

int Recordset::editMode() const { return d->mode; }

void Recordset::remove()
{
    d->ensureLoaded();
    const Row& r = d->requireCurrent();
    DatabaseHandle& h = d->db();
    Statement st(h, QString("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(d->t->name)),
                 QString("Deleting a row of %1").arg(d->t->name));
    st.bind(1, r.rowid);
    st.step();
    d->bumpGeneration();
    d->curDeleted = true; // the walk goes on from the deleted row's place
    d->mode = EditNone;
}

Bookmark Recordset::bookmark() const
{
    d->ensureLoaded();
    return d->requireCurrent().rowid;
}

void Recordset::setBookmark(Bookmark b)
{
    d->ensureLoaded();
    if (d->isQuery) {
        for (qsizetype i = 0; i < qsizetype(d->rows.size()); ++i)
            if (d->rows[i].rowid == b) {
                d->pos = i;
                d->atEof = d->atBof = false;
                d->curDeleted = false;
                return;
            }
        throw EngineError(ErrNoCurrentRecord, QString("%1: the bookmark is not valid.").arg(d->what));
    }
    Statement st(d->db(), QString("SELECT %1 FROM %2 WHERE rowid = ?")
                              .arg(d->columnList(), quoteIdentifier(d->t->name)),
                 d->what);
    st.bind(1, b);
    if (!st.step())
        throw EngineError(ErrNoCurrentRecord, QString("%1: the bookmark is not valid.").arg(d->what));
    d->setCurrent(d->readRow(st.get()));
}

Bookmark Recordset::lastModified() const
{
    if (!d->lastModified)
        throw EngineError(ErrNoCurrentRecord,
                          QString("%1: no record has been written yet.").arg(d->what));
    return d->lastModified;
}

void Recordset::requery()
{
    d->mode = EditNone;
    if (d->isQuery)
        d->loaded = false;
    else
        d->first();
}

void Recordset::close()
{
    if (d)
        d->h.reset();
}

bool Recordset::isOpen() const { return d && d->h && d->h->db; }

} // namespace catalog
