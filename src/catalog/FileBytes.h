#pragma once

// A catalogue's own bytes read while it is open, through SQLite's file handle: a descriptor of
// our own on the file would, when closed, drop every POSIX lock this process holds on it,
// SQLite's locks among them.

#include <QByteArray>
#include <optional>
#include <sqlite3.h>

namespace catalog {

namespace sql { class Connection; }

// Up to length bytes from offset; empty when they cannot be read.
QByteArray readFile(const sql::Connection& c, qint64 offset, qint64 length);
// The database file's size in bytes; -1 when it cannot be told.
sqlite3_int64 fileSize(const sql::Connection& c);
// The header's change counter, which every commit of a rollback-journal database changes. In
// WAL mode it does not follow the commits, and nothing is returned.
std::optional<quint32> changeCounter(const sql::Connection& c);

} // namespace catalog
