#include "catalog/Salvage.h"

#include "catalog/Kinds.h"
#include "catalog/Sqlite.h"
#include "catalog/SqliteFunctions.h"

#include <limits>
#include <optional>
#include <unordered_set>
#include <vector>

namespace catalog {
namespace {

using sql::Connection;
using sql::Statement;
using RowId = sqlite3_int64;
constexpr RowId MaxRowId = std::numeric_limits<RowId>::max();

[[noreturn]] void fail(const Connection& c, int rc, const QString& what)
{
    throw sql::Error::of(c.get(), rc, what);
}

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
        m_insert = Statement(m_to, m_insertSql);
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

    Statement prepare(const QString& sql) const { return Statement(m_from, sql); }

    void take(sqlite3_stmt* row)
    {
        const RowId rowid = sqlite3_column_int64(row, 0);
        if (!m_copied.insert(rowid).second)
            return;
        m_insert.reset();
        for (int i = 0; i < m_columns; ++i)
            m_insert.bindValue(i + 1, sqlite3_column_value(row, i + 1));
        const int rc = m_insert.stepCode();
        if ((rc & 0xff) == SQLITE_CONSTRAINT) // a value that the damage garbled
            ++m_refused;
        else if (rc != SQLITE_DONE)
            fail(m_to, rc, m_to.what());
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
            while ((rc = scan.stepCode()) == SQLITE_ROW) {
                last = sqlite3_column_int64(scan.get(), 0);
                if (!up && *last <= stop)
                    return firstGap;
                take(scan.get());
            }
            if (rc == SQLITE_DONE)
                return firstGap;
            if (!isDamage(rc))
                fail(m_from, rc, m_from.what());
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
        const int rc = probe.stepCode();
        if (rc == SQLITE_ROW || rc == SQLITE_DONE)
            return true;
        if (isDamage(rc))
            return false;
        fail(m_from, rc, m_from.what());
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
            Statement rowids;
            try {
                rowids = Statement(m_from, QString("SELECT rowid FROM %1 INDEXED BY %2 ORDER BY %3")
                                               .arg(quoteIdentifier(m_table.name),
                                                    quoteIdentifier(name), order.join(", ")));
            } catch (const sql::Error&) {
                continue; // the index is missing from the damaged file
            }
            std::vector<RowId> missing;
            while (rowids.stepCode() == SQLITE_ROW) {
                const RowId r = sqlite3_column_int64(rowids.get(), 0);
                if (!m_copied.count(r))
                    missing.push_back(r);
            }
            for (RowId r : missing) {
                one.reset();
                sqlite3_bind_int64(one.get(), 1, r);
                if (one.stepCode() == SQLITE_ROW)
                    take(one.get());
            }
        }
    }

    const Connection& m_from;
    const Connection& m_to;
    const TableDef& m_table;
    int m_columns;
    QString m_select, m_insertSql;
    Statement m_insert;
    std::unordered_set<RowId> m_copied;
    int m_refused = 0;
};

} // namespace

bool isDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

int salvageTable(const Connection& from, const Connection& to, const TableDef& table,
                 const QStringList& columns)
{
    return TableSalvage(from, to, table, columns).run();
}

QSet<QString> sourceColumns(const Connection& c, const QString& table)
{
    // Rows come from a plain table only: a view or a virtual table under a table's name is no
    // part of the catalogue, and reading it would run its code.
    {
        Statement kind(c, "SELECT sql FROM main.sqlite_schema WHERE type = 'table' AND name = ? "
                          "COLLATE NOCASE");
        kind.bindText(1, table.toUtf8());
        const int rc = kind.stepCode();
        if (rc == SQLITE_DONE)
            return {};
        if (rc != SQLITE_ROW)
            fail(c, rc, c.what());
        if (kind.text(0).trimmed().startsWith("CREATE VIRTUAL", Qt::CaseInsensitive))
            return {};
    }
    Statement st(c, QString("PRAGMA main.table_info(%1)").arg(quoteIdentifier(table)));
    QSet<QString> out;
    int rc;
    while ((rc = st.stepCode()) == SQLITE_ROW)
        out.insert(QString::fromUtf8(reinterpret_cast<const char*>(
                                         sqlite3_column_text(st.get(), 1)))
                       .toLower());
    if (rc != SQLITE_DONE)
        fail(c, rc, c.what());
    return out;
}

QHash<QString, sqlite3_int64> readSequences(const Connection& c)
{
    QHash<QString, sqlite3_int64> out;
    Statement st;
    try {
        st = Statement(c, "SELECT name, seq FROM sqlite_sequence");
    } catch (const sql::Error&) {
        return out;
    }
    while (st.stepCode() == SQLITE_ROW)
        out.insert(QString::fromUtf8(reinterpret_cast<const char*>(
                       sqlite3_column_text(st.get(), 0))),
                   sqlite3_column_int64(st.get(), 1));
    return out;
}

void writeSequences(const Connection& to, const QHash<QString, sqlite3_int64>& old)
{
    to.exec("DELETE FROM sqlite_sequence");
    for (const auto& table : catalogSchema()) {
        const FieldDef* id = table.autoIncrementField();
        if (!id)
            continue;
        sqlite3_int64 seq = old.value(table.name, 0);
        seq = std::max(seq, to.scalar(QString("SELECT COALESCE(MAX(%1), 0) FROM %2")
                                           .arg(quoteIdentifier(id->name),
                                                quoteIdentifier(table.name))));
        for (const auto& ref : references())
            if (table.name == ref.table)
                seq = std::max(seq, to.scalar(QString("SELECT COALESCE(MAX(%1), 0) FROM %2")
                                                   .arg(quoteIdentifier(ref.fromColumn),
                                                        quoteIdentifier(ref.fromTable))));
        if (seq > 0)
            to.exec(QString("INSERT INTO sqlite_sequence (name, seq) VALUES ('%1', %2)")
                        .arg(QString(table.name).replace('\'', "''"))
                        .arg(seq));
    }
}

} // namespace catalog
