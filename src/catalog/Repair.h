#pragma once

#include <QString>

namespace catalog {

// Repair and compaction of a catalogue file, in three steps that the repair command runs in
// order. The object holds the file for itself (an exclusive flock) from construction to
// destruction, so no connection of this program or of another can open it in between; it
// refuses to start while any connection has it open. Every step either completes or leaves
// the catalogue as it was after the previous one: files that replace the catalogue are written
// under another name, flushed to disk and renamed over it in one step. A file already under the
// compaction's name is never overwritten or removed. Failures throw EngineError.
class CatalogRepair {
public:
    // path: the catalogue; compactName: the name of the compacted copy, in the same folder.
    CatalogRepair(const QString& path, const QString& compactName);
    ~CatalogRepair();
    CatalogRepair(const CatalogRepair&) = delete;
    CatalogRepair& operator=(const CatalogRepair&) = delete;

    // Checks the whole file. Where it finds damage, every row that can still be read is carried
    // into a fresh catalogue with the full schema, ids and id counters kept, which then takes
    // the file's place. Returns whether it had to do that; an undamaged file is not written.
    bool repair();
    // Writes a compacted copy of the catalogue under the compaction's name.
    void compact();
    // Gives the compacted copy the catalogue's name, replacing the old file in one step.
    void replace();

    // Rows that could be read from a damaged file but that the schema refused (by the last
    // repair() that rebuilt the file).
    int refusedRows() const { return m_refusedRows; }
    // The name under which the damaged file was kept (by the last repair() that rebuilt it).
    QString damagedCopy() const { return m_damagedCopy; }

private:
    void keepDamagedCopy(const QString& what);

    QString m_path;
    QString m_name;    // as the user knows it, for the texts
    QString m_folder;  // absolute
    QString m_compactPath;
    QString m_compactName;
    int m_lockFd = -1;    // the exclusive lock on the catalogue's current file
    int m_compactFd = -1; // the compacted copy, while it is ours and not yet in place
    unsigned m_fileMode = 0644;
    int m_refusedRows = 0;
    QString m_damagedCopy;
};

} // namespace catalog
