#pragma once

#include "catalog/Sqlite.h"

#include <QString>
#include <functional>

namespace catalog {

// Internal to the catalogue layer: one open catalogue, shared by the Database and every
// recordset and query made from it, so that those notice when it is closed.
struct DatabaseHandle {
    sql::Connection connection;
    QString path;
    quint64 generation = 0;   // bumped by every write through this connection
    std::function<void(const char* table, qint64 rowid)> rowObserver;

    sqlite3* db() const { return connection.get(); }
};

} // namespace catalog
