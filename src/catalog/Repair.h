#pragma once

#include "catalog/OwnFiles.h"
#include "catalog/Work.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace catalog {

namespace sql { class Connection; }
struct WriteGuard;

// Repair and compaction of a catalogue file, in three steps that the repair command runs in
// order. Other connections, of this program or of another, may stay open: the result is
// written into the catalogue file itself through SQLite's backup, under SQLite's locks and
// journal, so the file keeps its inode, links, owner and mode, and an idle connection sees the
// new content at its next read. From the snapshot that a step copies until its result is in
// place, no one else can store a change; a connection that holds a transaction makes a step
// wait at most `lockWaitMs` and then refuse. Every step either completes or leaves the
// catalogue as it was. A file already under the compaction's name that is not our own
// unfinished copy is never overwritten or removed. Failures throw EngineError.
class CatalogRepair {
public:
    static constexpr int DefaultLockWaitMs = 3000;

    // path: the catalogue; compactName: the name of the compacted copy, in the same folder.
    CatalogRepair(const QString& path, const QString& compactName,
                  int lockWaitMs = DefaultLockWaitMs);
    ~CatalogRepair();
    CatalogRepair(const CatalogRepair&) = delete;
    CatalogRepair& operator=(const CatalogRepair&) = delete;

    // Checks the whole file. Where it finds damage, every row that can still be read is carried
    // into a fresh catalogue with the full schema, ids and id counters kept, which is then
    // written into the file; the damaged bytes are kept as a copy. Returns whether it had to
    // do that; an undamaged file is not written.
    bool repair();
    // Writes a compacted copy of the catalogue under the compaction's name; nothing after a
    // repair() that rebuilt the file, which is compact already.
    void compact();
    // Writes the compacted copy into the catalogue and removes it. False when another program
    // stored a change after the copy was taken: the copy is then dropped, the catalogue stays
    // as it was, and compact() may be tried again.
    bool replace();
    // Long work the user may stop: the steps report how far they are (tables salvaged,
    // pages copied) and end with ErrCancelled at the watch's Cancel, the catalogue as it was.
    void setWatch(WorkWatch* watch) { m_watch = watch; }

    // The refusal when compact() and replace() never got a quiet moment.
    static QString changedMeanwhileText(const QString& what);

    // Rows that could be read from a damaged file but that the schema refused (by the last
    // repair() that rebuilt the file): in all, and per table (tables without any left out).
    // They stay readable in the kept copy.
    int refusedRows() const { return m_refusedRows; }
    const QMap<QString, int>& refusedRowsByTable() const { return m_refusedByTable; }
    // Whether the last repair() found damage; a file rebuilt only for parts that are not the
    // program's was sound.
    bool wasDamaged() const { return m_damaged; }
    // What the last repair() left behind, in the user's words ("a trigger "t" on the table
    // Movie", "the table Book has columns or checks of its own"): in the kept copy only.
    const QStringList& droppedObjects() const { return m_dropped; }
    // The name under which the file as it was before was kept (by the last repair() that
    // rebuilt it).
    QString damagedCopy() const { return m_damagedCopy; }

private:
    bool repairSteps();
    void compactSteps();
    bool replaceSteps();
    void keepDamagedCopy(const sql::Connection& c, const QString& what);
    void checkJournalMode(const sql::Connection& c, const QString& what) const;
    void dropCompactCopy();
    sql::Connection connection(const QString& path, int flags, const QString& what,
                               int waitMs = 3000) const;
    void poll(const QString& what) const;
    bool writeIntoCatalogue(const QString& source, quint32 counter, const QString& what,
                            const std::function<void(const sql::Connection&)>& beforeCopy);

    QString m_path;
    QString m_name;    // as the user knows it, for the texts
    QString m_folder;  // absolute
    QString m_compactPath;
    QString m_compactName;
    QString m_compactHiddenPath; // the copy's first name, kept until it is in place
    int m_lockWaitMs;
    WorkWatch* m_watch = nullptr;
    std::unique_ptr<WriteGuard> m_guard; // holds the write lock from a snapshot to its writing
    quint32 m_counter = 0;             // the catalogue's change counter at the snapshot
    int m_compactFd = -1; // the compacted copy, while it is ours and not yet in place
    unsigned m_fileMode = 0644;
    int m_refusedRows = 0;
    QMap<QString, int> m_refusedByTable;
    QStringList m_dropped;
    bool m_damaged = false;
    QString m_damagedCopy;
    bool m_damagedCopyMadeNow = false;
    bool m_rebuilt = false; // by repair(), into a fresh and so compact file
};

} // namespace catalog
