#pragma once

// The check of a catalogue file's schema against the program's own: a file from someone else
// is data, never code. What the file holds beyond the program's tables and indexes (triggers,
// views, tables, indexes, or a table of ours with other columns or checks) is reported by name,
// so that opening can refuse the file in words and repair can list what it leaves behind.

#include "catalog/Schema.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace catalog {

namespace sql { class Connection; }

// One object of a file's schema that is not the program's.
struct ForeignObject {
    QString type;  // as SQLite names it: "table", "index", "trigger", "view"
    QString name;
    QString table; // the table it belongs to, for an index or a trigger
    QString words; // what it is, for the user ("a trigger \"t\" on the table Movie")
};

// The objects of the connection's main database that `schema` does not declare, or declares
// otherwise. A table or index of the schema that is missing is not reported: the layer names
// it where it is needed, and repair makes it again. Throws sql::Error when the schema cannot
// be read.
std::vector<ForeignObject> foreignObjects(const sql::Connection& c,
                                          const std::vector<TableDef>& schema = catalogSchema());

// The sentence that refuses a file with such objects: what was found, and that repair makes
// the file safe.
QString foreignObjectsText(const QString& fileName, const std::vector<ForeignObject>& found);

// The whole check on a catalogue file of its own, read-only, for callers outside the layer (a
// backup's check before it is kept or restored): the words of each foreign object, empty when
// the schema is the program's. Throws EngineError when the file cannot be read.
QStringList checkCatalogSchema(const QString& path);

} // namespace catalog
