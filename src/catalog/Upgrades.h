#pragma once

// The catalogue format's history, declared beside the schema: for each format version the steps
// that bring a file of the version before it forward. A file of an earlier format is upgraded
// when it is opened, all versions' steps in one transaction on the file itself, through SQLite
// and under its locks (the file keeps its inode, links, owner and mode); a step that fails
// undoes them all and leaves the file as it was. A file newer than the program is refused
// before this (checkCatalogVersion).

#include "catalog/Schema.h"

#include <QString>
#include <functional>
#include <vector>

namespace catalog {

namespace sql { class Connection; }

// One change of the format. Every step names the schema's own declarations, so the SQL it runs
// is the SQL a new catalogue is made with; a step that finds its work done already does nothing.
struct UpgradeStep {
    enum Kind {
        AddColumn,    // table, name: a field of the table's declaration, not a key field
        AddTable,     // table: with its indexes
        AddIndex,     // table, name: an index of the table's declaration
        AddTableType, // name: the TypeName of a new kind's TableType row
        MoveData,     // sql: one statement that moves or fills values
    };
    Kind kind;
    QString table;
    QString name;
    QString sql;
};

struct FormatVersion {
    int version; // the format the steps lead to
    std::vector<UpgradeStep> steps;
};

// The program's formats, oldest first; the last is CatalogSchemaVersion.
const std::vector<FormatVersion>& formatVersions();

// Called before a file's upgrade runs (a backup of every file before it is upgraded belongs
// here): with the path, the file's format and the one it is brought to. It runs while the
// upgrade holds the file's write lock and before any step: the file is exactly what the upgrade
// starts from, and other connections (SQLite's backup API among them) can still read it. An
// exception it throws stops the upgrade and the open; the file stays as it was.
using BeforeUpgrade = std::function<void(const QString& path, int fromVersion, int toVersion)>;
void setBeforeUpgrade(BeforeUpgrade hook);

// Brings the file of connection c (which holds no transaction) to format `target` with the
// steps of `versions` and the declarations of `schema`, and checks that the result is exactly
// that schema. Returns whether the file was changed. Throws EngineError, the file unchanged:
// ErrForeignSchema for a file whose triggers or views would run during the steps, or whose
// result is not the schema; the step's error for a step that fails.
bool upgradeCatalog(const sql::Connection& c, const QString& fileName,
                    const std::vector<FormatVersion>& versions,
                    const std::vector<TableDef>& schema, int target);

} // namespace catalog
