/*
 * Finds where a catalogue file's schema differs from the program's table definitions and puts each
 * difference into a sentence. expectedFor() turns the definitions into CREATE statements keyed by
 * lower-case name; foreignObjects() walks the file's schema rows, skips SQLite's own, and lets a
 * row pass when its name, type and statement text match an entry. wordsFor() describes the rows
 * that fail and foreignObjectsText() joins such sentences into a refusal. checkCatalogSchema()
 * runs the same comparison on a file it opens read-only.
 */
#include "catalog/SchemaCheck.h"

#include "catalog/Kinds.h"
#include "catalog/Sqlite.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

namespace catalog {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(catalog::SchemaCheck)
};

// A statement's text with its white space made uniform: none next to punctuation, one space
// elsewhere, and keywords in one case; quoted names and texts stay as written. The stock shell,
// a dump and its restore, and a column added by an upgrade keep the program's text up to this.
QString normalised(const QString& sql)
{
    QString out;
    out.reserve(sql.size());
    // Null outside quoted text, otherwise the character that opened it. White space is just noted
    // in space and written once the next character shows it is needed, so leading and trailing
    // runs vanish: "create table  t ( a  int )" becomes "CREATE TABLE T(A INT)".
    QChar quote;
    bool space = false;
    auto punctuation = [](QChar c) { return QStringView(u"(),;=<>").contains(c); };
    for (QChar ch : sql) {
        if (!quote.isNull()) {
            out += ch;
            // A doubled quote, as in 'it''s', closes here and opens again at the next character,
            // so the text still passes through unchanged.
            if (ch == quote || (quote == '[' && ch == ']'))
                quote = QChar();
            continue;
        }
        if (ch.isSpace()) {
            space = true;
            continue;
        }
        if (space && !out.isEmpty() && !punctuation(out.back()) && !punctuation(ch))
            out += ' ';
        space = false;
        if (ch == '"' || ch == '\'' || ch == '`' || ch == '[')
            quote = ch;
        out += quote.isNull() ? ch.toUpper() : ch;
    }
    return out;
}

struct Expected {
    QString type;
    QString raw; // as the program writes it
    QString sql; // normalised
    // Points into the schema vector, which must outlive this entry.
    const TableDef* table;
};

// Tables and indexes share one name space in SQLite, so one hash holds both. Keys are lower case
// because SQLite compares these names without regard to case.
QHash<QString, Expected> expectedObjects(const std::vector<TableDef>& schema)
{
    QHash<QString, Expected> out;
    for (const TableDef& t : schema) {
        const QString table = tableStatement(t);
        out.insert(t.name.toLower(), {"table", table, normalised(table), &t});
        for (const IndexDef& i : t.indexes) {
            const QString sql = indexStatement(t, i);
            // A definition without a statement gets no entry, so an ordinary object of that name
            // in a file counts as foreign.
            if (!sql.isEmpty())
                out.insert(sqliteIndexName(t, i).toLower(), {"index", sql, normalised(sql), &t});
        }
    }
    return out;
}

// The program's own schema is checked at every open: its texts are worked out once.
const QHash<QString, Expected>& expectedFor(const std::vector<TableDef>& schema,
                                            QHash<QString, Expected>& other)
{
    // Compared by address, not by content: another vector, even an equal copy, is worked out
    // afresh into other, which the caller must keep alive as long as it uses the returned
    // reference.
    if (&schema == &catalogSchema()) {
        static const QHash<QString, Expected> own = expectedObjects(schema);
        return own;
    }
    other = expectedObjects(schema);
    return other;
}

// SQLite's own objects: the id counters, the planner's statistics, the indexes it makes for
// constraints. Its other reserved names are never an ordinary file's.
bool isSqlitesOwn(const QString& type, const QString& name, bool hasSql)
{
    if (!name.startsWith("sqlite_", Qt::CaseInsensitive))
        return false;
    if (type == "table")
        return name.compare("sqlite_sequence", Qt::CaseInsensitive) == 0 ||
               name.startsWith("sqlite_stat", Qt::CaseInsensitive);
    // Automatic indexes have a null statement in the schema table, so an index named
    // sqlite_autoindex_t_1 that does carry a text is not taken for SQLite's own.
    return type == "index" && !hasSql && name.startsWith("sqlite_autoindex_", Qt::CaseInsensitive);
}

// The kind of a schema object with its article, as a sentence names it.
QString typeWords(const QString& type)
{
    if (type == "table")
        return Words::tr("a table");
    if (type == "index")
        return Words::tr("an index");
    if (type == "view")
        return Words::tr("a view");
    if (type == "trigger")
        return Words::tr("a trigger");
    return type;
}

// ours is the entry found under the object's name, or null when the program has none of that name.
QString wordsFor(const QString& type, const QString& name, const QString& table,
                 const Expected* ours, bool isVirtual)
{
    const KindDef* kind = ours ? kindOfTable(ours->table->name) : nullptr;
    const bool itemTable = ours && ours->type == "table" && kind &&
                           ours->table->name == QLatin1String(kind->itemTable);
    // Same name, other kind: a view named like one of the program's tables, for example. This case
    // comes first because the two after it rely on the types agreeing.
    if (ours && ours->type != type) {
        const QString what = itemTable ? Words::tr("the item table %1").arg(ours->table->name)
                             : ours->type == "table" ? Words::tr("the table %1").arg(name)
                                                     : Words::tr("the index %1").arg(name);
        return Words::tr("%1 is %2, not %3")
            .arg(what, isVirtual ? Words::tr("a virtual table") : typeWords(type),
                 typeWords(ours->type));
    }
    if (ours && type == "table")
        return isVirtual ? Words::tr("the table %1 is a virtual table").arg(name)
                         : Words::tr("the table %1 has columns or checks of its own").arg(name);
    // Entries are either tables or indexes, so one of the same type that is no table must be an
    // index.
    if (ours)
        return Words::tr("the index \"%1\" on the table %2 is not Kestrova's").arg(name, table);
    if (type == "trigger")
        return Words::tr("a trigger \"%1\" on the table %2").arg(name, table);
    if (type == "view")
        return Words::tr("a view \"%1\"").arg(name);
    if (type == "index")
        return Words::tr("an index \"%1\" on the table %2").arg(name, table);
    if (isVirtual)
        return Words::tr("a virtual table \"%1\"").arg(name);
    return Words::tr("a table \"%1\"").arg(name);
}

} // namespace

std::vector<ForeignObject> foreignObjects(const sql::Connection& c,
                                          const std::vector<TableDef>& schema)
{
    QHash<QString, Expected> scratch;
    const QHash<QString, Expected>& expected = expectedFor(schema, scratch);
    std::vector<ForeignObject> found;
    // Naming main keeps temporary and attached schemas out, and the rowid order keeps the
    // sentences in a steady order.
    sql::Statement st(c, "SELECT type, name, tbl_name, sql FROM main.sqlite_schema ORDER BY rowid");
    while (st.step()) {
        const QString type = st.text(0);
        const QString name = st.text(1);
        const QString table = st.text(2);
        const QString sql = st.text(3);
        if (isSqlitesOwn(type, name, !st.isNull(3)))
            continue;
        const auto it = expected.constFind(name.toLower());
        const Expected* ours = it == expected.cend() ? nullptr : &*it;
        // The exact text is tried first, so an object stored just as the program writes it costs
        // no normalising.
        if (ours && ours->type == type && (ours->raw == sql || ours->sql == normalised(sql)) &&
            (type != "index" || ours->table->name.compare(table, Qt::CaseInsensitive) == 0))
            continue;
        // A virtual table has the type "table" too, and its statement tells it apart. Normalising
        // first makes the prefix test independent of case and spacing.
        const bool isVirtual = normalised(sql).startsWith("CREATE VIRTUAL");
        found.push_back({type, name, table, wordsFor(type, name, table, ours, isVirtual)});
    }
    return found;
}

QString foreignObjectsText(const QString& fileName, const std::vector<ForeignObject>& found)
{
    QStringList words;
    for (const ForeignObject& f : found)
        words << f.words;
    constexpr int Shown = 5;
    // With 7 objects the text lists five and then "2 more"; with 5 it lists them all.
    if (words.size() > Shown) {
        const qsizetype more = words.size() - Shown;
        words = words.mid(0, Shown);
        words << Words::tr("%1 more").arg(more);
    }
    // Both values go into one arg() call, so a "%2" inside a file name is not taken for a
    // placeholder.
    return Words::tr(
               "The catalogue file \"%1\" holds what Kestrova did not put there: %2. Such "
               "parts can run commands on your data or hide it, so Kestrova does not use the "
               "file as it is. File, Repair Database makes it safe: it rebuilds the "
               "catalogue with your records alone and keeps the file as it is now beside it.")
        .arg(fileName, words.join("; "));
}

QStringList checkCatalogSchema(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // With the read-only flag a missing path is an error and does not create an empty file.
    const sql::Connection c(path, SQLITE_OPEN_READONLY,
                            Words::tr("Checking the catalogue \"%1\"").arg(name));
    QStringList out;
    for (const ForeignObject& f : foreignObjects(c))
        out << f.words;
    return out;
}

} // namespace catalog
