#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace catalog {

// The catalogue's data model as one declaration: creation, the engine's value checks and the
// schema tests all read it. Type codes and attributes are the engine's own numbers.
enum class FieldType : int {
    Boolean = 1,
    Int16 = 3,
    Int32 = 4,
    Currency = 5,
    DateTime = 8,
    Text = 10,
};

enum FieldAttribute : int {
    AutoIncrement = 16,
    Updatable = 32,
};

struct FieldDef {
    QString name;
    FieldType type;
    int size = 0;       // characters, text fields only
    int attributes = 0; // FieldAttribute bits

    bool isAutoIncrement() const { return attributes & AutoIncrement; }
};

struct IndexDef {
    QString name; // the catalogue's name ("Primary", "Author", ...)
    bool primary = false;
    bool unique = true;
    QStringList fields;
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes; // "Primary" first

    const FieldDef* field(const QString& name) const;
    const IndexDef* index(const QString& name) const;
    const FieldDef* autoIncrementField() const;
    // True when an index field must always hold a value (walks and Seek rely on it).
    bool isKeyField(const QString& name) const;
};

// The thirteen tables in the order in which a new catalogue creates them.
const std::vector<TableDef>& catalogSchema();
const TableDef* findTable(const QString& name); // case-insensitive, like the engine

// SQLite keeps table and index names in one namespace, so each catalogue index gets its
// own name there ("Author.Primary"). An index on the table's auto-increment id alone is the
// table's INTEGER PRIMARY KEY and has no SQLite index of its own (empty result).
QString sqliteIndexName(const TableDef& table, const IndexDef& index);
bool isRowidIndex(const TableDef& table, const IndexDef& index);

// The statements that create one table with its indexes.
QStringList createStatements(const TableDef& table);
// Their parts, for the format's upgrade steps and the schema check: the table alone, one column
// as it stands in the table's statement, one index (empty for the rowid index).
QString tableStatement(const TableDef& table);
QString columnDefinition(const TableDef& table, const FieldDef& field);
QString indexStatement(const TableDef& table, const IndexDef& index);

// Name of the collation for names: case-insensitive for every letter, accents next to their
// base letters, independent of the user's locale.
inline constexpr const char* NameCollation = "KESTROVA_NAME";

// The PRAGMA application_id of a catalogue file ("KSTR") and the schema version it carries.
inline constexpr int CatalogApplicationId = 0x4B535452;
inline constexpr int CatalogSchemaVersion = 1;

} // namespace catalog
