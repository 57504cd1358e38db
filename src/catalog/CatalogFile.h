#pragma once

// Internal to the catalogue layer: what a catalogue file's own header says about it, read
// without SQLite. Opening and repair both check it before they touch the file.

#include <QByteArray>
#include <QString>

namespace catalog {

// The user_version field of an SQLite header (its first 100 bytes): the catalogue format that
// wrote the file. 0 for a header too short to hold it.
qint64 catalogHeaderVersion(const QByteArray& header);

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
