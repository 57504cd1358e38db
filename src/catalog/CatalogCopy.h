#pragma once

#include "catalog/Kinds.h"

#include <QString>
#include <array>
#include <memory>

namespace catalog {

namespace sql { class Connection; class Transaction; }

// Copies of a whole catalogue and the way back, through SQLite's online backup: a copy is one
// consistent state of the catalogue, taken while this program and others use the file (never
// a byte copy of a live database), and a restore writes a copy into the catalogue file itself
// under SQLite's locks and journal, so the file keeps its inode, links, owner and mode, as
// repair does. Failures throw EngineError with a text for the user.

// Copies the catalogue at catalogPath into targetPath, an empty file the caller created and
// flushes. Readers and writers of the catalogue wait for the copy at most a few seconds, and
// the copy waits up to ten seconds for a writer to let it in.
// Returns the nanoseconds since the epoch at which the copied state was read.
qint64 copyCatalog(const QString& catalogPath, const QString& targetPath);

// Whether a copy can stand for the catalogue: SQLite's file, our application id, a format this
// program reads (a newer one is refused with the sentence of opening it), PRAGMA
// integrity_check, and the program's schema check. name is shown to the user. Never writes.
void checkCatalogCopy(const QString& path, const QString& name);

// What a copy holds without checking it whole: the items of each kind, in ItemKind order.
// Throws for a file that is not a catalogue of ours or that cannot be read.
std::array<qint64, ItemKindCount> catalogItemCounts(const QString& path, const QString& name);

// Whether the catalogue holds any row of the user's (anything beyond the three kinds).
bool catalogHasUserRows(const QString& catalogPath);

// Writing a checked copy into the catalogue, in two steps: lock() takes the catalogue's write
// lock (readers go on, no one else may store a change), so that a copy of the current state
// taken next (the one kept before the restore) is the state that restore() replaces; restore()
// then writes the copy in. A program that holds the catalogue's write lock longer than
// lockWaitMs makes either step refuse with a sentence that says so. Until restore() returns,
// the catalogue stays as it was.
class CatalogRestore {
public:
    static constexpr int DefaultLockWaitMs = 3000;

    // Checks the copy whole (checkCatalogCopy) before anything else.
    CatalogRestore(const QString& catalogPath, const QString& copyPath,
                   int lockWaitMs = DefaultLockWaitMs);
    ~CatalogRestore();
    CatalogRestore(const CatalogRestore&) = delete;
    CatalogRestore& operator=(const CatalogRestore&) = delete;

    void lock();
    void restore();

    // The refusal while another program holds the write lock, for the catalogue `name`.
    static QString inUseText(const QString& name);

private:
    QString m_path;
    QString m_copyPath;
    QString m_name;
    int m_lockWaitMs;
    std::unique_ptr<sql::Connection> m_guard;
    std::unique_ptr<sql::Transaction> m_lock; // on m_guard, so ended before it
    quint32 m_counter = 0;
};

} // namespace catalog
