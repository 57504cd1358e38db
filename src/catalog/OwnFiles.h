#pragma once

// The program's own files beside a catalogue: the unfinished ones that a creation, repair or
// compaction writes, how they are marked and held while they are written, and their removal
// when an interrupted run of ours left them. Used by creation, start-up and repair.

#include <QString>
#include <QStringList>
#include <optional>

namespace catalog {

// The application id of our own files while they are unfinished: a catalogue being created, a
// repaired or compacted copy being written. A file that carries it may be removed by us; one
// with the catalogue's id never is.
inline constexpr int UnfinishedApplicationId = 0x4B53547E;

// Whether the file at `path` is an unfinished file of ours beside the catalogue: empty, a
// second name of the catalogue itself, or marked with UnfinishedApplicationId.
bool isOwnLeftover(const QString& path, const QString& catalogPath);
// Removes what an unfinished creation, repair or compaction of the catalogue left in its
// folder: the hidden temporary files (named by us alone), the compacted copy `compactName`
// when isOwnLeftover says it is ours, and their journals; a file that another process of ours
// is still writing stays. Returns the removed names.
QStringList removeOwnLeftovers(const QString& catalogPath, const QString& compactName = {});

// Marks an open file of ours as being written, so that removeOwnLeftovers in another process
// leaves it alone (an exclusive flock on the file, which only we ever open).
void holdOwnFile(int fd);
// Whether another process of ours is still writing the file (it holds holdOwnFile's flock).
bool isOwnFileHeld(const QString& path);

// Words for a file type that is not a regular file ("it is a named pipe (FIFO), not a file").
QString notRegularFileText(unsigned mode);

// For repair, inside the layer:
// Creates and holds a file of ours under a fresh hidden name (pattern ending in XXXXXX) in
// folder, with the given mode; its descriptor, or -1 with errno set.
int createOwnTemporary(const QString& folder, const QString& pattern, QString& path,
                       unsigned mode);
// Removes a file we created, but only while the name still leads to it.
void removeOwnFile(const QString& path, int fd);
// Removes the journals SQLite may have left beside a file of ours.
void removeJournals(const QString& path);
// The application id in a database file's header, or nothing when it cannot be read.
std::optional<qint32> fileApplicationId(const QString& path);

} // namespace catalog
