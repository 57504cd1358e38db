#pragma once

#include "catalog/EngineError.h"
#include "catalog/Kinds.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace backup {

// Backups of the catalogue in the folder "Backups" beside it, one SQLite file each, named with
// the time its state was read and its kind ("Media 2026-12-25 14-03-12.mdb",
// "Media 2026-12-25 14-03-12 before import.mdb"). A backup is written under a hidden temporary
// name, checked (integrity and schema), flushed and only then given its name, so a name in
// the folder is always a whole, checked copy. Backups keep the catalogue's permissions. The
// catalogue itself is only read. No windows: the program, kestrova-backup and the importer
// share this.

enum class Kind { Automatic, ByHand, BeforeImport, BeforeRepair, BeforeUpgrade, BeforeRestore };

// "automatic", "by hand", "before import", ...: the words of the file names, which stay the
// same in every language, so that each language's program finds every backup.
QString kindText(Kind kind);
// The same words in the user's language, for a list the user reads.
QString kindWords(Kind kind);

// Of each kind the program makes on its own, this many of the newest are kept; backups made by
// hand are never removed.
inline constexpr int KeptPerKind = 10;

struct Entry {
    QString path;
    QString fileName;
    QDateTime taken;  // local time; for a file not named by us, its modification time
    bool named = false; // the name is one of ours, so kind and taken come from it
    Kind kind = Kind::ByHand;
    int number = 1; // a second backup of one kind in one second is " (2)"
    bool usable = false;
    QString problem; // why it is not usable
    std::array<qint64, catalog::ItemKindCount> items {};
};

QString backupFolder(const QString& catalogPath);

// Makes a backup of the kind and returns its path. Throws catalog::EngineError with a text for
// the user; the catalogue and the other backups stay as they were, and no half file counts.
QString makeBackup(const QString& catalogPath, Kind kind);

// Every file in the backup folder, newest first; foreign and damaged files are there too, not
// usable. Quick: reads each file's header and item counts, not the whole file; a restore
// checks the chosen file whole.
std::vector<Entry> listBackups(const QString& catalogPath);

// Whether the program's start should make an automatic backup: the catalogue holds rows of
// the user's, and there is no backup yet, or the newest is more than a day old and the
// catalogue changed after it.
bool automaticBackupDue(const QString& catalogPath,
                        const QDateTime& now = QDateTime::currentDateTime());
// The automatic backup at open: the path made, or empty when none was due.
QString makeAutomaticBackupIfDue(const QString& catalogPath);

// Whether a failure of a backup is about the catalogue itself (damaged, not a catalogue), not
// about where its backups go. Those are not said as backup failures: the windows that meet
// the damage say it, and repair keeps the damaged file.
bool isCatalogFault(const catalog::EngineError& e);

// The backup before an import, repair or file upgrade. A failure does not stop the caller: it
// is said once per session (see notice), unless it is a fault of the catalogue itself, and an
// empty path is returned.
QString backupBefore(const QString& catalogPath, Kind kind);

// Makes every upgrade of a catalogue's format in this process keep a backup of the file as it
// was first (Kind::BeforeUpgrade). Each program that opens catalogues calls it once at start.
void backUpBeforeUpgrades();

// Restores a backup into the catalogue, as repair writes: a backup of the current catalogue is
// made first (the returned path), then the backup's content is written into the catalogue file
// through SQLite. The backup is checked whole first; a damaged, foreign or newer one is
// refused. Refuses while another program holds the catalogue's write lock longer than
// lockWaitMs. Throws catalog::EngineError; the catalogue stays as it was then.
QString restoreBackup(const QString& catalogPath, const QString& backupPath,
                      int lockWaitMs = 3000);

// Failures of backups that do not stop the program are said once per session, through the
// handler (the program shows a message; the default writes a line to standard error).
void setNoticeHandler(std::function<void(const QString&)> handler);
void notice(const QString& failure);
// A new session: the next failure is said again.
void resetNotices();

} // namespace backup
