#pragma once

#include "catalog/Currency.h"
#include "catalog/EngineError.h"
#include "catalog/Schema.h"

#include <QByteArrayView>
#include <QDate>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace catalog {

enum class RecordsetType { Table = 1, Dynaset = 2 };
enum EditMode { EditNone = 0, EditInProgress = 1, EditAdd = 2 };
using Bookmark = qint64;

class Recordset;
class Query;
struct DatabaseHandle;

// An open catalogue file: the engine operations that every window uses. Values read and written
// through recordsets are QVariants: null for an empty field, bool, int, Currency, QDate or
// QString by the field's type. Every failure throws EngineError with a text for the user.
class Database {
public:
    // Opens an existing catalogue shared and read-write. Throws for a missing file and for a
    // file that is not a usable catalogue; never writes to the file while checking it.
    static std::shared_ptr<Database> open(const QString& path);
    // Writes a new catalogue with the full schema and the three kinds. Atomic: either the
    // complete file appears under the name or nothing does. Never replaces an existing file.
    static void create(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void close();
    bool isOpen() const;
    QString path() const;

    // source: a table name, or for a dynaset also "SELECT * FROM [Table] [WHERE ...] [ORDER BY ...]".
    Recordset openRecordset(const QString& source, RecordsetType type = RecordsetType::Table);
    // A read-only query with values bound as parameters (the report engine's access path).
    Query query(const QString& sql);

    // Several writes as one: either all of them are stored or none is. Not nested.
    void beginTrans();
    void commitTrans();
    void rollback();
    bool inTransaction() const;

    // For the layer's own tools (repair, tests): the raw handle, valid while open.
    DatabaseHandle& handle();

    // Tells fn of every row that a statement of this connection inserts, changes or deletes
    // (table name and id), as it happens, also inside a transaction that is later undone; for
    // what is kept beside the catalogue in memory (the find index). One observer; null: none.
    using RowObserver = std::function<void(const char* table, qint64 rowid)>;
    void setRowObserver(RowObserver fn);
    // SQLite's PRAGMA data_version: a number that changes when another connection (another
    // program, or another handle of this one) has stored a change to the file.
    qint64 dataVersion();

private:
    explicit Database(std::shared_ptr<DatabaseHandle> handle);
    std::shared_ptr<DatabaseHandle> m_handle;
};

// A table-type recordset (walks the table in the order of its current index, Seek) or a dynaset
// (the rows of a table or of a query, FindFirst). Rows are read on demand, never the whole table.
// Closing the recordset, or leaving its scope, drops a pending AddNew or Edit.
class Recordset {
public:
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    ~Recordset();

    const TableDef& table() const;
    RecordsetType type() const;

    // Table-type: choose the order and the key of Seek by the catalogue's index name.
    void setIndex(const QString& indexName);
    QString index() const;
    // comparison "=" or ">="; compares the first field of the current index with key.
    void seek(const QString& comparison, const QVariant& key);
    // Dynaset: criteria such as "TypeName = 'Book'" or "BookID = 12" (fields of the table,
    // = <> < <= > >=, numbers, quoted texts, joined by And).
    void findFirst(const QString& criteria);
    bool noMatch() const;

    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveNext();
    void moveLast();

    QVariant field(const QString& name) const;
    void setField(const QString& name, const QVariant& value);

    // Reads the named fields of every row in the recordset's order without moving its current
    // record (a list filled from a row source). fn gets one value per field name.
    void forEachRow(const QStringList& fields,
                    const std::function<void(const QVariant* values)>& fn) const;
    // The same for a list of names and ids: the text as UTF-8 (valid during the call) and the
    // id as a number, without a QVariant for each, for lists of many thousand entries.
    void forEachEntry(const QString& textField, const QString& idField,
                      const std::function<void(QByteArrayView utf8, qint64 id)>& fn) const;

    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    int editMode() const;
    void remove(); // Delete

    Bookmark bookmark() const;
    void setBookmark(Bookmark b);
    Bookmark lastModified() const;

    void requery();
    void close();
    bool isOpen() const;

    struct Impl;

private:
    friend class Database;
    explicit Recordset(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

// A prepared read-only statement, stepped row by row.
class Query {
public:
    Query(Query&&) noexcept;
    Query& operator=(Query&&) noexcept;
    ~Query();

    void bind(int position, const QVariant& value); // 1-based
    bool next();                                      // false at the end
    int columnCount() const;
    QString columnName(int column) const;
    QVariant value(int column) const; // null, qlonglong, double or QString
    // The column as the engine holds it, without a QVariant: for fills of many rows. The bytes
    // are valid until the next step; a null column is empty or 0.
    QByteArrayView utf8(int column) const;
    qint64 integer(int column) const;
    void reset();

    struct Impl;

private:
    friend class Database;
    explicit Query(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace catalog
