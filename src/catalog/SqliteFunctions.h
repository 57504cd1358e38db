#pragma once

#include <sqlite3.h>

#include <QString>

namespace catalog {

// Internal to the catalogue layer: what every connection needs before it touches a catalogue.
struct DatabaseHandle {
    sqlite3* db = nullptr;
    QString path;
    int lockFd = -1;          // holds a shared flock() while open; repair asks for it exclusively
    quint64 generation = 0;   // bumped by every write through this connection
};

// Registers the name collation and kestrova_upper() on a connection.
void registerCatalogFunctions(sqlite3* db);

// Turns the connection's last error into an EngineError text that says what failed and on what.
[[noreturn]] void throwSqliteError(sqlite3* db, int rc, const QString& what);

QString quoteIdentifier(const QString& name);

} // namespace catalog
