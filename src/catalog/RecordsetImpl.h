#pragma once

// Internal to the catalogue layer: what a recordset is made of. Recordset keeps what every kind
// shares (the pending AddNew or Edit, the write, the current row's checks); the walk through
// the rows is one of two classes: TableWalk reads a table in the order of an index, in small
// batches; QueryDynaset holds the rows of a query of one table.

#include "catalog/Criteria.h"
#include "catalog/Database.h"
#include "catalog/DatabaseHandle.h"

#include <QHash>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

namespace catalog {

struct Row {
    qint64 rowid = 0;
    QVector<QVariant> values; // one per field of the table, typed as the field
};

struct Recordset::Impl {
    virtual ~Impl() = default;

    std::shared_ptr<DatabaseHandle> h;
    const TableDef* t = nullptr;
    RecordsetType type = RecordsetType::Table;
    QString what;
    bool noMatch = false;
    bool curDeleted = false; // the current row was deleted; the walk goes on from its place

    int mode = EditNone;
    QVector<QVariant> pending;
    QVector<bool> changed; // per field: set since AddNew or Edit; an Edit writes only these
    qint64 editRowid = 0;
    qint64 lastModified = 0;
    QHash<quint64, QString> writeSql[2]; // UPDATE, INSERT texts by the set of fields written

    DatabaseHandle& db() const;
    const sql::Connection& connection() const { return db().connection; }
    const QString& columnList() const; // rowid, then every field of the table
    Row readRow(const sql::Statement& st) const;
    int fieldIndex(const QString& name) const;
    const Row& requireCurrent();
    // After a duplicate key: the unique index whose values another row already holds, and
    // that row.
    struct Conflict {
        const IndexDef* index;
        Row row;
    };
    std::optional<Conflict> violatedIndex() const;
    // What the user reads about it: the index's phrase, filled from the other row.
    QString duplicateText(const Conflict& conflict) const;
    void bumpGeneration() { ++db().generation; }

    // The walk. current() is null before the first and after the last row.
    virtual void ensureLoaded() {}
    virtual const Row* current() = 0;
    virtual bool eof() = 0;
    virtual bool bof() = 0;
    virtual void moveFirst() = 0;
    virtual void moveNext() = 0;
    virtual void moveLast() = 0;
    virtual void findFirst(const CompiledCriteria& c) = 0;
    virtual void setBookmark(Bookmark b) = 0;
    virtual void forEachRow(const QVector<int>& columns,
                            const std::function<void(const QVariant*)>& fn) = 0;
    // The text of one column and the number of another in every row: this default goes
    // through forEachRow, a query not read yet hands over the engine's own bytes.
    virtual void forEachEntry(int textColumn, int idColumn,
                              const std::function<void(QByteArrayView, qint64)>& fn);
    // A row was written through this recordset (added true for AddNew) and now reads so.
    virtual void stored(const Row& row, bool added) = 0;
    virtual void requery() = 0;

    // Only a table walk has an index; these refuse elsewhere.
    virtual const IndexDef* index() const { return nullptr; }
    virtual void setIndex(const IndexDef& index);
    virtual void seek(const QString& comparison, const QVariant& key);

private:
    mutable QString m_columnList;
};

std::unique_ptr<Recordset::Impl> makeTableWalk();
std::unique_ptr<Recordset::Impl> makeQueryDynaset(const QString& querySql);

} // namespace catalog
