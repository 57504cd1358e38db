/*
 * Prepares a connection's name functions, raises SQLite failures as sql::Error, and quotes names
 * for use in SQL text.
 */
#include "catalog/SqliteFunctions.h"

#include "catalog/NameFunctions.h"
#include "catalog/Sqlite.h"

#include <QCoreApplication>

namespace catalog {

void registerCatalogFunctions(sqlite3* db)
{
    const int rc = registerNameFunctions(db);
    if (rc != SQLITE_OK)
        throw sql::Error::of(db, rc,
                             QCoreApplication::translate(
                                 "catalog::Sqlite", "Preparing a connection to the catalogue"));
}

QString quoteIdentifier(const QString& name)
{
    // Inner quotes are doubled, so a"b becomes "a""b"; the copy is there because replace() changes
    // its string in place.
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

void throwSqliteError(sqlite3* db, int rc, const QString& what)
{
    throw sql::Error::of(db, rc, what);
}

} // namespace catalog
