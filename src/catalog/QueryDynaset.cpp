#include "catalog/RecordsetImpl.h"

#include "catalog/SqliteFunctions.h"
#include "catalog/Values.h"

#include <QCoreApplication>
#include <QHash>
#include <vector>

namespace catalog {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(catalog::Recordset)
};

// The rows of a query of one table, read at their first use and kept, so that moves and
// bookmarks within them cost nothing; rows added through the dynaset join at its end.
class QueryDynaset final : public Recordset::Impl {
public:
    explicit QueryDynaset(QString sql) : querySql(std::move(sql)) {}

    // Read at the first use that needs the rows, so a row source that only feeds a list
    // (forEachRow) is stepped once, reading only the columns the list shows.
    void ensureLoaded() override
    {
        if (loaded)
            return;
        loaded = true;
        rows.clear();
        positions.clear();
        auto st = connection().prepared(querySql, what);
        while (st->step())
            append(readRow(*st));
        pos = 0;
        atEof = atBof = rows.empty();
        curDeleted = false;
    }

    const Row* current() override
    {
        ensureLoaded();
        return (!atEof && pos >= 0 && pos < qsizetype(rows.size())) ? &rows[pos] : nullptr;
    }

    bool eof() override
    {
        ensureLoaded();
        return atEof;
    }

    bool bof() override
    {
        ensureLoaded();
        return atBof;
    }

    void moveFirst() override
    {
        ensureLoaded();
        moveTo(0);
    }

    void moveNext() override
    {
        ensureLoaded();
        ++pos;
        curDeleted = false;
        atEof = pos >= qsizetype(rows.size());
    }

    void moveLast() override
    {
        ensureLoaded();
        moveTo(qsizetype(rows.size()) - 1);
    }

    // The dynaset's first row, in its order, that matches now: one query over the table finds
    // the matching rows, their places in the dynaset pick the first.
    void findFirst(const CompiledCriteria& c) override
    {
        ensureLoaded();
        auto st = connection().prepared(
                          QString("SELECT rowid FROM %1 WHERE %2")
                              .arg(quoteIdentifier(t->name), c.where),
                          what);
        for (int p = 0; p < c.values.size(); ++p)
            st->bind(p + 1, c.values[p]);
        qsizetype first = -1;
        while (st->step()) {
            const auto it = positions.constFind(st->int64(0));
            if (it != positions.cend() && (first < 0 || *it < first))
                first = *it;
        }
        noMatch = first < 0;
        if (!noMatch) {
            pos = first;
            atEof = atBof = false;
            curDeleted = false;
        }
    }

    void setBookmark(Bookmark b) override
    {
        ensureLoaded();
        const auto it = positions.constFind(b);
        if (it == positions.cend())
            throw EngineError(ErrNoCurrentRecord,
                              Words::tr("%1: the bookmark is not valid.").arg(what));
        pos = *it;
        atEof = atBof = false;
        curDeleted = false;
    }

    void forEachRow(const QVector<int>& cols,
                    const std::function<void(const QVariant*)>& fn) override
    {
        QVector<QVariant> values(cols.size());
        if (loaded) {
            for (const Row& r : rows) {
                for (int i = 0; i < cols.size(); ++i)
                    values[i] = r.values[cols[i]];
                fn(values.constData());
            }
            return;
        }
        // not read yet: step the query once, for these columns only
        auto st = connection().prepared(querySql, what);
        while (st->step()) {
            for (int i = 0; i < cols.size(); ++i) // column 0 is the rowid
                values[i] = typedColumn(*st, cols[i] + 1, t->fields[cols[i]].type);
            fn(values.constData());
        }
    }

    void forEachEntry(int text, int id,
                      const std::function<void(QByteArrayView, qint64)>& fn) override
    {
        const FieldType textType = t->fields[text].type;
        const FieldType idType = t->fields[id].type;
        if (loaded || textType != FieldType::Text
            || (idType != FieldType::Int32 && idType != FieldType::Int16)) {
            Impl::forEachEntry(text, id, fn);
            return;
        }
        auto st = connection().prepared(querySql, what);
        while (st->step()) {
            // a text field reads as the engine's text of whatever it stores; an id of another
            // storage class as the typed read gives it
            const qint64 number = st->columnType(id + 1) == SQLITE_INTEGER
                ? st->int64(id + 1)
                : typedColumn(*st, id + 1, idType).toLongLong();
            fn(st->utf8(text + 1), number);
        }
    }

    void stored(const Row& row, bool) override
    {
        const auto it = positions.constFind(row.rowid);
        if (it != positions.cend())
            rows[*it] = row;
        else
            append(row);
    }

    void requery() override { loaded = false; }

private:
    QString querySql;
    std::vector<Row> rows;
    QHash<qint64, qsizetype> positions; // rowid -> index in rows
    qsizetype pos = 0;
    bool loaded = false;
    bool atEof = true;
    bool atBof = true;

    void append(Row r)
    {
        positions.insert(r.rowid, qsizetype(rows.size()));
        rows.push_back(std::move(r));
    }

    void moveTo(qsizetype p)
    {
        pos = p;
        atEof = atBof = rows.empty();
        curDeleted = false;
    }
};

} // namespace

std::unique_ptr<Recordset::Impl> makeQueryDynaset(const QString& querySql)
{
    return std::make_unique<QueryDynaset>(querySql);
}

} // namespace catalog
