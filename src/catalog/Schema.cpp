/*
 * Holds the catalogue's tables, fields and indexes as data and turns them into SQLite CREATE
 * statements. catalogSchema() builds the list once from the short field and index helpers, and the
 * lookups return pointers into it. For SQL, createStatements() puts the table's statement first
 * and its indexes after, while columnSql() writes each column with its type and value checks. The
 * index lists shape the columns too: an indexed field other than the auto-increment id becomes NOT
 * NULL. Salvage uses the same declarations, so its fresh file refuses rows that break these
 * checks.
 */
#include "catalog/Schema.h"

namespace catalog {
namespace {

FieldDef autoId(const char* name) { return {name, FieldType::Int32, 0, AutoIncrement}; }
FieldDef text(const char* name, int size) { return {name, FieldType::Text, size, Updatable}; }
FieldDef int32(const char* name) { return {name, FieldType::Int32}; }
FieldDef int16(const char* name) { return {name, FieldType::Int16}; }
FieldDef boolean(const char* name) { return {name, FieldType::Boolean}; }
FieldDef currency(const char* name) { return {name, FieldType::Currency}; }
FieldDef date(const char* name) { return {name, FieldType::DateTime}; }

IndexDef primary(QStringList fields) { return {"Primary", true, true, std::move(fields)}; }
IndexDef unique(const char* name, QStringList fields) { return {name, false, true, std::move(fields)}; }

std::vector<TableDef> buildSchema()
{
    // An index's field list sets how far a name must be unique: Category pairs TypeID with the
    // name, so two types may share a category name, while MediaType indexes the name alone and
    // accepts it once in the whole table.
    return {
        {"Author", {autoId("AuthorID"), text("Author", 50)},
         {primary({"AuthorID"}), unique("Author", {"Author"})}},
        {"Category", {int32("TypeID"), autoId("CategoryID"), text("Category", 25)},
         {primary({"CategoryID"}), unique("Category", {"TypeID", "Category"})}},
        {"Director", {autoId("DirectorID"), text("Director", 50)},
         {primary({"DirectorID"}), unique("Director", {"Director"})}},
        {"Format", {autoId("FormatID"), text("Format", 15)},
         {primary({"FormatID"}), unique("Format", {"Format"})}},
        {"Group", {autoId("GroupID"), text("GroupName", 50)},
         {primary({"GroupID"}), unique("Group", {"GroupName"})}},
        {"MediaType", {int32("TypeID"), autoId("MediaID"), text("MediaType", 50)},
         {primary({"MediaID"}), unique("MediaType", {"MediaType"})}},
        {"MusicTracks",
         {int32("MusicID"), int16("TrackNumber"), text("TrackName", 50), text("Time", 5)},
         {primary({"MusicID", "TrackNumber"})}},
        {"Publisher", {int32("TypeID"), autoId("PublisherID"), text("PublisherName", 50)},
         {primary({"PublisherID"}), unique("Publisher", {"TypeID", "PublisherName"})}},
        {"ReleaseCompany", {int32("TypeID"), autoId("CompanyID"), text("CompanyName", 50)},
         {primary({"CompanyID"}), unique("ReleaseCompany", {"TypeID", "CompanyName"})}},
        {"TableType", {autoId("TypeID"), text("TypeName", 20)}, {primary({"TypeID"})}},
        {"Book",
         {int32("MediaID"), autoId("BookID"), text("Name", 50), int16("CopyrightDate"),
          int32("Length"), int32("AuthorID"), int32("CategoryID"), int32("PublisherID"),
          int16("PublishDate"), currency("PurchasePrice"), date("PurchaseDate"),
          text("Memo", 255), boolean("HardCover")},
         {primary({"MediaID", "Name"}), unique("BookID", {"BookID"})}},
        {"Movie",
         {int32("MediaID"), autoId("MovieID"), text("Name", 50), int16("CopyrightDate"),
          int16("PlayingTime"), int32("FormatID"), int32("DirectorID"), int32("ReleaseID"),
          int16("ReleaseDate"), int32("CategoryID"), currency("PurchasePrice"),
          date("PurchaseDate"), text("Memo", 255), boolean("Letterboxed"), boolean("B/W"),
          boolean("Animated")},
         {primary({"MediaID", "Name"}), unique("MovieID", {"MovieID"})}},
        {"Music",
         {int32("MediaID"), autoId("MusicID"), text("Name", 50), int16("Tracks"),
          int32("GroupID"), int32("ReleaseID"), int16("ReleaseDate"), int32("CategoryID"),
          currency("PurchasePrice"), date("PurchaseDate"), text("Memo", 255),
          int32("ProducerID"), text("PlayingTime", 8)},
         {primary({"MediaID", "Name"}), unique("MusicID", {"MusicID"})}},
    };
}

// Group is an SQL keyword and B/W contains an operator, so both are valid identifiers only inside
// quotes.
QString quoted(const QString& name) { return '"' + QString(name).replace('"', "\"\"") + '"'; }

QString columnSql(const TableDef& table, const FieldDef& f)
{
    const QString c = quoted(f.name);
    QString sql = c;
    // Returns before the checks: SQLite accepts only integers here and picks the next id for a
    // null. AUTOINCREMENT records the highest id in sqlite_sequence, which writeSequences()
    // refills after a salvage.
    if (f.isAutoIncrement())
        return sql + " INTEGER PRIMARY KEY AUTOINCREMENT";
    QString check;
    switch (f.type) {
    case FieldType::Boolean:
        sql += " INTEGER";
        check = QString("%1 IN (0, 1)").arg(c);
        break;
    case FieldType::Int16:
        sql += " INTEGER";
        // The range alone would let 1.5 through; typeof refuses it, because SQLite stores such a
        // value as REAL even in an INTEGER column.
        check = QString("typeof(%1) = 'integer' AND %1 BETWEEN -32768 AND 32767").arg(c);
        break;
    case FieldType::Int32:
        sql += " INTEGER";
        check = QString("typeof(%1) = 'integer' AND %1 BETWEEN -2147483648 AND 2147483647").arg(c);
        break;
    case FieldType::Currency:
        // ten-thousandths of the currency unit, exactly
        sql += " INTEGER";
        check = QString("typeof(%1) = 'integer'").arg(c);
        break;
    case FieldType::DateTime:
        sql += " TEXT";
        // date() turns 2023-02-30 into 2023-03-02, which differs from the input and is refused.
        // For text that is no date it gives null; IS then yields false, where = would yield null,
        // and a CHECK passes on null.
        check = QString("typeof(%1) = 'text' AND date(%1) IS %1").arg(c);
        break;
    case FieldType::Text:
        sql += QString(" TEXT COLLATE %1").arg(NameCollation);
        // length() counts characters, not bytes, so fifty accented letters fit a size of 50.
        check = QString("typeof(%1) = 'text' AND length(%1) <= %2").arg(c).arg(f.size);
        break;
    }
    // A unique index treats nulls as distinct, so without this two categories with a null TypeID
    // and the same name would both be stored.
    if (table.isKeyField(f.name))
        sql += " NOT NULL";
    // Without the IS NULL branch the typeof tests would refuse an empty optional field. The
    // constraint's name, such as Movie.Name, appears in SQLite's error and tells which field
    // failed.
    sql += QString(" CONSTRAINT %1 CHECK (%2 IS NULL OR (%3))")
               .arg(quoted(table.name + "." + f.name), c, check);
    return sql;
}

} // namespace

const FieldDef* TableDef::field(const QString& n) const
{
    for (const auto& f : fields)
        if (f.name.compare(n, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const IndexDef* TableDef::index(const QString& n) const
{
    for (const auto& i : indexes)
        if (i.name.compare(n, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

const FieldDef* TableDef::autoIncrementField() const
{
    for (const auto& f : fields)
        if (f.isAutoIncrement())
            return &f;
    return nullptr;
}

bool TableDef::isKeyField(const QString& n) const
{
    for (const auto& i : indexes)
        if (i.fields.contains(n, Qt::CaseInsensitive))
            return true;
    return false;
}

const std::vector<TableDef>& catalogSchema()
{
    // Lives until the program ends, so pointers from findTable() stay valid.
    static const std::vector<TableDef> schema = buildSchema();
    return schema;
}

const TableDef* findTable(const QString& name)
{
    for (const auto& t : catalogSchema())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

bool isRowidIndex(const TableDef& table, const IndexDef& index)
{
    const FieldDef* id = table.autoIncrementField();
    // Book's BookID index qualifies, but its Primary on MediaID and Name does not. The comparison
    // is case-sensitive, so an index must spell the id as its field does.
    return id && index.fields.size() == 1 && index.fields.front() == id->name;
}

QString sqliteIndexName(const TableDef& table, const IndexDef& index)
{
    if (isRowidIndex(table, index))
        return {};
    // fromIndexes() looks indexes up by this name and skips those it can't find, so a changed
    // pattern would lose that route to rows in existing files.
    return table.name + "." + index.name;
}

QString columnDefinition(const TableDef& table, const FieldDef& field)
{
    return columnSql(table, field);
}

QString tableStatement(const TableDef& table)
{
    QStringList columns;
    for (const auto& f : table.fields)
        columns << columnSql(table, f);
    return QString("CREATE TABLE %1 (\n  %2\n)").arg(quoted(table.name), columns.join(",\n  "));
}

QString indexStatement(const TableDef& table, const IndexDef& index)
{
    const QString name = sqliteIndexName(table, index);
    if (name.isEmpty())
        return {};
    QStringList cols;
    for (const auto& f : index.fields)
        cols << quoted(f);
    // The primary flag plays no part: Book's Primary becomes an ordinary unique index, since
    // BookID is already the table's SQLite primary key.
    return QString("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.unique ? "UNIQUE " : "", quoted(name), quoted(table.name), cols.join(", "));
}

QStringList createStatements(const TableDef& table)
{
    QStringList out{tableStatement(table)};
    for (const auto& index : table.indexes)
        if (const QString sql = indexStatement(table, index); !sql.isEmpty())
            out << sql;
    return out;
}

} // namespace catalog
