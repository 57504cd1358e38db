#pragma once

// Internal to the catalogue layer: salvage of a damaged catalogue file, table by table, into a
// fresh one with the program's schema. Reads only plain tables of the program's names and
// their declared columns; anything else in the file is left behind.

#include "catalog/Schema.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <sqlite3.h>

namespace catalog {

namespace sql { class Connection; }

bool isDamage(int rc);

// Carries the readable rows of `table` (its `columns` that the damaged file has) from `from`
// into the same table of `to`. Returns the rows that were read but refused by the fresh
// file's schema.
int salvageTable(const sql::Connection& from, const sql::Connection& to, const TableDef& table,
                 const QStringList& columns);

// The columns of a table in the damaged file, lower-case; empty when the file has no plain
// table of that name.
QSet<QString> sourceColumns(const sql::Connection& c, const QString& table);

// The id counters of the damaged file, as far as they can be read.
QHash<QString, sqlite3_int64> readSequences(const sql::Connection& c);
// Sets every id counter of the fresh file so that no new row can get an id that a row had,
// or that a reference still holds.
void writeSequences(const sql::Connection& to, const QHash<QString, sqlite3_int64>& old);

} // namespace catalog
