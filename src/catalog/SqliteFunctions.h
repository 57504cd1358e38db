#pragma once

#include <sqlite3.h>

#include <QString>

namespace catalog {

// Registers the name collation and kestrova_upper() on a connection.
void registerCatalogFunctions(sqlite3* db);

// Turns the connection's last error into an EngineError text that says what failed and on what.
[[noreturn]] void throwSqliteError(sqlite3* db, int rc, const QString& what);

QString quoteIdentifier(const QString& name);

} // namespace catalog
