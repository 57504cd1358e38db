#pragma once

// Internal to the catalogue layer: what a catalogue file's own header says about it, read
// without SQLite. Opening and repair both check it before they touch the file.

#include <QByteArray>
#include <QString>
#include <optional>

namespace catalog {

// The user_version field of an SQLite header (its first 100 bytes): the catalogue format that
// wrote the file. 0 for a header too short to hold it.
qint64 catalogHeaderVersion(const QByteArray& header);
// The application_id field of an SQLite header, or nothing for a header that is not one.
std::optional<qint32> headerApplicationId(const QByteArray& header);

// The first bytes of a database file (at most 100), read through SQLite's own file layer
// without opening a connection. A plain open() and close() of the file would drop every POSIX
// lock this process holds on it, the locks of its other SQLite connections among them; SQLite
// keeps such a descriptor open until those locks are gone. Returns false with the system's
// reason in *error when the file cannot be read.
bool readDatabaseHeader(const QString& path, QByteArray* header, QString* error);

// Throws ErrNewerVersion, with a text that names the version, for a catalogue of a format
// this program does not know. fileName is shown to the user.
void checkCatalogVersion(qint64 version, const QString& fileName);

namespace sql { class Connection; }

// A new catalogue's setup, shared by creation and repair: the marks that make the file ours
// (application_id, user_version), then every table and index of the schema. The tables are
// made in the caller's transaction, if it holds one.
void writeCatalogMarks(const sql::Connection& c);
void createCatalogTables(const sql::Connection& c);

} // namespace catalog
