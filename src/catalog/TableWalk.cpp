#include "catalog/RecordsetImpl.h"

#include "catalog/SqliteFunctions.h"
#include "catalog/Values.h"

#include <QCoreApplication>

#include <deque>
#include <optional>

namespace catalog {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(catalog::Recordset)
};

// A table in the order of its current index (the table's own order without one), read a
// batch at a time so that a large table is never held in memory and writes in between are
// seen by the next batch. Also a dynaset opened on a whole table.
class TableWalk final : public Recordset::Impl {
public:
    const Row* current() override { return cur ? &*cur : nullptr; }
    bool eof() override { return atEof; }
    bool bof() override { return atBof; }

    void moveFirst() override
    {
        auto r = fetchAfter(nullptr, 1);
        setCurrent(r.empty() ? std::nullopt : std::optional<Row>(r.front()));
        atBof = !cur;
    }

    void moveNext() override
    {
        const quint64 generation = db().generation;
        if (ahead.empty() || aheadGeneration != generation) {
            // a long undisturbed walk reads ever larger batches, so 100,000 rows take a few
            // dozen queries instead of 1,500; a write or a Seek starts again from a small one
            const bool undisturbed = batch > 0 && aheadGeneration == generation;
            batch = undisturbed ? std::min(batch * 4, 4096) : 64;
            ahead = fetchAfter(&*cur, batch);
            aheadGeneration = generation;
        }
        if (ahead.empty()) {
            cur.reset();
            curDeleted = false;
            atEof = true;
            return;
        }
        cur = std::move(ahead.front());
        ahead.pop_front();
        curDeleted = false;
    }

    void moveLast() override
    {
        QStringList desc;
        for (int c : orderCols)
            desc << quoteIdentifier(t->fields[c].name) + " DESC";
        desc << "rowid DESC";
        auto st = connection().prepared(
                          QString("SELECT %1 FROM %2 ORDER BY %3 LIMIT 1")
                              .arg(columnList(), quoteIdentifier(t->name), desc.join(", ")),
                          what);
        setCurrent(st->step() ? std::optional<Row>(readRow(*st)) : std::nullopt);
        atBof = !cur;
    }

    void findFirst(const CompiledCriteria& c) override
    {
        auto st = connection().prepared(
                          QString("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid LIMIT 1")
                              .arg(columnList(), quoteIdentifier(t->name), c.where),
                          what);
        for (int p = 0; p < c.values.size(); ++p)
            st->bind(p + 1, c.values[p]);
        if (!st->step()) {
            noMatch = true; // the current record stays as it was
            return;
        }
        noMatch = false;
        // a found row becomes current; the walk continues in rowid order from it
        m_index = nullptr;
        orderCols.clear();
        setCurrent(readRow(*st));
    }

    void setBookmark(Bookmark b) override
    {
        if (bookmarkSql.isEmpty())
            bookmarkSql = QString("SELECT %1 FROM %2 WHERE rowid = ?")
                              .arg(columnList(), quoteIdentifier(t->name));
        auto st = connection().prepared(bookmarkSql, what);
        st->bind(1, b);
        if (!st->step())
            throw EngineError(ErrNoCurrentRecord,
                              Words::tr("%1: the bookmark is not valid.").arg(what));
        setCurrent(readRow(*st));
    }

    void forEachRow(const QVector<int>& cols,
                    const std::function<void(const QVariant*)>& fn) override
    {
        QStringList names;
        for (int c : cols)
            names << quoteIdentifier(t->fields[c].name);
        auto st = connection().prepared(
                          QString("SELECT %1 FROM %2 ORDER BY %3")
                              .arg(names.join(", "), quoteIdentifier(t->name), orderBy()),
                          what);
        QVector<QVariant> values(cols.size());
        while (st->step()) {
            for (int i = 0; i < cols.size(); ++i)
                values[i] = typedColumn(*st, i, t->fields[cols[i]].type);
            fn(values.constData());
        }
    }

    void stored(const Row& row, bool added) override
    {
        if (added || !cur || cur->rowid != row.rowid)
            return;
        // An edit of the current row that keeps its place in the walk's order, and is the
        // only write since the rows ahead were read, leaves those rows as they were read: a
        // walk that edits row by row goes on without reading them again.
        bool inPlace = aheadGeneration + 1 == db().generation;
        for (int c : orderCols)
            inPlace = inPlace && cur->values[c] == row.values[c];
        if (inPlace)
            aheadGeneration = db().generation;
        cur = row;
    }

    void requery() override { moveFirst(); }

    const IndexDef* index() const override { return m_index; }

    void setIndex(const IndexDef& idx) override
    {
        m_index = &idx;
        orderCols.clear();
        if (!isRowidIndex(*t, idx))
            for (const auto& f : idx.fields)
                orderCols << fieldIndex(f);
        moveFirst();
    }

    void seek(const QString& comparison, const QVariant& key) override
    {
        if (!m_index)
            throw EngineError(
                ErrNoSuchIndex,
                Words::tr("Seek on the table %1 needs an index first.").arg(t->name));
        if (comparison != "=" && comparison != ">=")
            throw EngineError(
                ErrBadCriteria,
                Words::tr("Seek does not know the comparison \"%1\".").arg(comparison));
        const FieldDef& f = *t->field(m_index->fields.front());
        const QVariant value = coerce(*t, f, key);
        const QString col =
            isRowidIndex(*t, *m_index) ? QString("rowid") : quoteIdentifier(f.name);
        auto r = fetchAfter(nullptr, 1, QString("%1 %2 ?").arg(col, comparison), value);
        noMatch = r.empty();
        setCurrent(noMatch ? std::nullopt : std::optional<Row>(r.front()));
    }

private:
    // the walk's order: the index fields (none: the table's own order), then rowid
    const IndexDef* m_index = nullptr;
    QVector<int> orderCols;

    std::optional<Row> cur;
    std::deque<Row> ahead; // the rows fetched after cur
    quint64 aheadGeneration = 0;
    int batch = 0; // rows of the last read-ahead; 0 after a Seek or a move to a bookmark
    bool atEof = true;
    bool atBof = true;
    QString bookmarkSql;

    QString orderBy() const
    {
        QStringList cols;
        for (int c : orderCols)
            cols << quoteIdentifier(t->fields[c].name);
        cols << "rowid";
        return cols.join(", ");
    }

    // Rows after `after` in walk order, at most limit of them.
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
        sql += QString(" ORDER BY %1 LIMIT ?").arg(orderBy()); // one text for every batch size
        auto st = connection().prepared(sql, what);
        int pos = 1;
        if (after) {
            for (int c : orderCols)
                st->bind(pos++, after->values[c]);
            st->bind(pos++, after->rowid);
        }
        if (!extraWhere.isEmpty())
            st->bind(pos++, extraValue);
        st->bindInt64(pos, limit);
        std::deque<Row> out;
        while (st->step())
            out.push_back(readRow(*st));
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
};

} // namespace

std::unique_ptr<Recordset::Impl> makeTableWalk() { return std::make_unique<TableWalk>(); }

} // namespace catalog
