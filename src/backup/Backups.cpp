/*
 * Copies a catalogue into a folder beside it, lists and thins out the copies, and writes one back.
 * A copy grows under a hidden temporary name, is checked, flushed and dated, and gets its real
 * name last, by a hard link. There is no index: time, kind and number are read back from the file
 * name, so the code that writes names and the pattern that reads them must change together. The
 * modification time holds the time of the copied state and helps decide whether an automatic
 * backup is due. Failures of a backup made before another step do not stop that step.
 */
#include "backup/Backups.h"

#include "catalog/CatalogCopy.h"
#include "catalog/EngineError.h"
#include "catalog/OwnFiles.h"
#include "catalog/Repair.h"
#include "catalog/Upgrades.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace backup {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(backup::Backups)
};

using catalog::EngineError;

constexpr const char* TimeFormat = "yyyy-MM-dd HH-mm-ss";
// Each kind with a word in its file name must stand here: namePattern and kindOfText go through
// this list, and files of a kind left out would count as foreign, so rotate would never remove
// them.
constexpr Kind AllKinds[] = {Kind::Automatic,    Kind::ByHand,        Kind::BeforeImport,
                             Kind::BeforeRepair, Kind::BeforeUpgrade, Kind::BeforeRestore};

QString errnoText(int err)
{
    switch (err) {
    case ENOSPC:
        return Words::tr("the disk is full");
    case EROFS:
        return Words::tr("its disk is mounted read-only");
    case EACCES:
    case EPERM:
        return Words::tr("you may not write to it");
    default:
        return QString::fromLocal8Bit(std::strerror(err));
    }
}

QString whatFor(const QString& catalogPath)
{
    return Words::tr("Backing up the catalogue \"%1\"").arg(QFileInfo(catalogPath).fileName());
}

// "Media 2026-12-25 14-03-12 before import (2).mdb": base, time, kind, a number for a second
// backup of the same kind in the same second.
QRegularExpression namePattern(const QString& catalogPath)
{
    // completeBaseName reaches to the last dot, so My.Media.mdb gives My.Media and mdb. Both parts
    // are escaped below, as a name may hold characters such as + or ( that mean something in a
    // pattern.
    const QFileInfo info(catalogPath);
    QStringList kinds;
    for (Kind k : AllKinds)
        if (k != Kind::Automatic)
            kinds << QRegularExpression::escape(kindText(k));
    // Capture 1 is the time, 2 the kind, 3 the number; the last two are empty for a first
    // automatic backup. The anchors and the full base name keep apart the catalogues that share a
    // folder: backups of Media 2.mdb do not match for Media.mdb.
    return QRegularExpression(
        QString("^%1 (\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d)(?: (%2))?"
                "(?: \\((\\d+)\\))?\\.%3$")
            .arg(QRegularExpression::escape(info.completeBaseName()), kinds.join('|'),
                 QRegularExpression::escape(info.suffix())));
}

QString backupName(const QString& catalogPath, const QDateTime& taken, Kind kind, int number)
{
    const QFileInfo info(catalogPath);
    QString name = info.completeBaseName() + ' ' + taken.toString(TimeFormat);
    if (kind != Kind::Automatic)
        name += ' ' + kindText(kind);
    if (number > 1)
        name += QString(" (%1)").arg(number);
    return name + '.' + info.suffix();
}

Kind kindOfText(const QString& text)
{
    for (Kind k : AllKinds)
        if (k != Kind::Automatic && kindText(k) == text)
            return k;
    return Kind::Automatic;
}

// Our own names in the folder, newest first, without opening them.
struct Named {
    QString path;
    QDateTime taken;
    Kind kind;
    int number; // 1, or the n of " (n)"
};
// Newest first; of one second, the later number first.
template <class T>
bool newerFirst(const T& a, const T& b)
{
    return a.taken != b.taken ? a.taken > b.taken : a.number > b.number;
}
std::vector<Named> namedBackups(const QString& catalogPath)
{
    const QDir folder(backupFolder(catalogPath));
    const QRegularExpression pattern = namePattern(catalogPath);
    std::vector<Named> out;
    for (const QFileInfo& f : folder.entryInfoList(QDir::Files, QDir::Name)) {
        const auto m = pattern.match(f.fileName());
        if (!m.hasMatch())
            continue;
        out.push_back({f.filePath(), QDateTime::fromString(m.captured(1), TimeFormat),
                       kindOfText(m.captured(2)), std::max(1, m.captured(3).toInt())});
    }
    std::stable_sort(out.begin(), out.end(), newerFirst<Named>);
    return out;
}

// What a backup that was ended half-way (the program killed) left: hidden names of ours only.
void removeUnfinished(const QDir& folder)
{
    // The six question marks stand for the characters mkostemp fills in for XXXXXX. The pattern
    // holds no catalogue name, so leftovers of other catalogues in the folder go too.
    for (const QString& n : folder.entryList({".*.partial-??????"},
                                             QDir::Files | QDir::Hidden | QDir::System)) {
        const QString p = folder.filePath(n);
        // A held file is a copy still being written, perhaps by another process; without its
        // temporary name, that copy could not be linked to its real one.
        if (!catalog::isOwnFileHeld(p))
            ::unlink(QFile::encodeName(p).constData());
    }
}

void syncFolder(const QString& folder)
{
    // The new name is an entry of the folder, which fsync on the file itself need not bring to
    // disk. A failure here is passed over.
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void rotate(const QString& catalogPath, Kind kind)
{
    if (kind == Kind::ByHand)
        return;
    int kept = 0;
    // The list is newest first, and && counts files of this kind only: with 11 automatic backups,
    // kept reaches 11 at the oldest, 11 > 10 holds and that one goes. The callers run this after
    // the new backup has its name, so a failed one costs no older backup.
    for (const Named& n : namedBackups(catalogPath))
        if (n.kind == kind && ++kept > KeptPerKind)
            ::unlink(QFile::encodeName(n.path).constData());
}

std::mutex noticeMutex;
bool noticeSaid = false;
std::function<void(const QString&)> noticeHandler;

} // namespace

bool isCatalogFault(const EngineError& e)
{
    return e.number() == catalog::ErrDamaged || e.number() == catalog::ErrNotADatabase ||
           e.number() == catalog::ErrNotACatalog;
}

// These words are part of the file names: changing one makes the existing backups of that kind
// foreign to namePattern. Automatic is the exception, as its word is left out of the name.
QString kindText(Kind kind)
{
    switch (kind) {
    case Kind::Automatic:
        return QStringLiteral("automatic");
    case Kind::ByHand:
        return QStringLiteral("by hand");
    case Kind::BeforeImport:
        return QStringLiteral("before import");
    case Kind::BeforeRepair:
        return QStringLiteral("before repair");
    case Kind::BeforeUpgrade:
        return QStringLiteral("before upgrade");
    case Kind::BeforeRestore:
        return QStringLiteral("before restore");
    }
    return {};
}

QString kindWords(Kind kind)
{
    //: the kinds of backup, as a list shows them
    switch (kind) {
    case Kind::Automatic:
        return Words::tr("automatic");
    case Kind::ByHand:
        return Words::tr("by hand");
    case Kind::BeforeImport:
        return Words::tr("before import");
    case Kind::BeforeRepair:
        return Words::tr("before repair");
    case Kind::BeforeUpgrade:
        return Words::tr("before upgrade");
    case Kind::BeforeRestore:
        return Words::tr("before restore");
    }
    return {};
}

QString backupFolder(const QString& catalogPath)
{
    return QDir(QFileInfo(catalogPath).absolutePath()).filePath("Backups");
}

namespace {

// Makes the backup but removes no older named one; that is left to the callers. With keepUnchecked
// a copy that fails its check is still named and kept, while a copy that cannot be written throws
// either way.
QString makeBackupFile(const QString& catalogPath, Kind kind, bool keepUnchecked)
{
    const QString what = whatFor(catalogPath);
    const QByteArray catalogFile = QFile::encodeName(catalogPath);
    struct stat cat {};
    if (::stat(catalogFile.constData(), &cat) != 0 || !S_ISREG(cat.st_mode))
        throw EngineError(catalog::ErrFileNotFound,
                          Words::tr("%1: the catalogue file was not found.").arg(what));
    const QString folderPath = backupFolder(catalogPath);
    const QByteArray folderFile = QFile::encodeName(folderPath);
    struct stat parent {};
    ::stat(QFile::encodeName(QFileInfo(catalogPath).absolutePath()).constData(), &parent);
    // a folder shared by a group stays shared: Backups gets the mode of the catalogue's folder
    const bool madeFolder = ::mkdir(folderFile.constData(), parent.st_mode & 07777) == 0;
    if (!madeFolder && errno != EEXIST) {
        const int err = errno;
        throw EngineError(err == EACCES || err == EROFS ? catalog::ErrReadOnly : catalog::ErrIo,
                          Words::tr("%1: the folder \"%2\" cannot be made (%3). The catalogue was "
                                    "not changed.")
                              .arg(what, folderPath, errnoText(err)));
    }
    // a folder made for a backup that failed goes again, so a failure leaves nothing behind
    auto dropFolder = qScopeGuard([&] {
        // rmdir removes an empty folder only. Guards run in reverse order, so drop has already
        // unlinked the temporary file; a backup that another process put there meanwhile keeps the
        // folder.
        if (madeFolder)
            ::rmdir(folderFile.constData());
    });
    const QDir folder(folderPath);
    removeUnfinished(folder);

    const QString base = QFileInfo(catalogPath).fileName();
    // It lies in the backup folder itself, since a hard link cannot cross file systems. mkostemp
    // writes the chosen characters into this buffer, so the real name is read from it afterwards.
    QByteArray temp = QFile::encodeName(folder.filePath("." + base + ".partial-XXXXXX"));
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        throw EngineError(err == EACCES || err == EROFS ? catalog::ErrReadOnly : catalog::ErrIo,
                          Words::tr("%1: no file can be written in the folder \"%2\" (%3). The "
                                    "catalogue was not changed.")
                              .arg(what, folderPath, errnoText(err)));
    }
    const QString tempPath = QFile::decodeName(temp);
    // held while it is written, so that another process does not take it for a leftover
    catalog::holdOwnFile(fd);
    auto drop = qScopeGuard([&] {
        ::unlink(temp.constData());
        ::close(fd);
    });
    ::fchmod(fd, cat.st_mode & 0777);
    if (::fchown(fd, uid_t(-1), cat.st_gid) != 0) {
        // not a member of the catalogue's group: the backup keeps ours
    }

    const qint64 takenNs = catalog::copyCatalog(catalogPath, tempPath);
    try {
        catalog::checkCatalogCopy(tempPath, base);
    } catch (const EngineError& e) {
        if (!keepUnchecked)
            throw EngineError(e.number(),
                              Words::tr("%1: the copy failed its check, so it was removed. %2")
                                  .arg(what, e.text()));
    }
    // Flushed before it is named: after a crash, a proper name could otherwise stand on a
    // half-written file. copyCatalog works without a journal and leaves the flush to this call.
    if (::fsync(fd) != 0) {
        const int err = errno;
        throw EngineError(catalog::ErrIo, Words::tr("%1: the copy could not be written to disk "
                                                    "in the folder \"%2\" (%3). The catalogue was "
                                                    "not changed.")
                                              .arg(what, folderPath, errnoText(err)));
    }
    // dated by the state it holds, which is what "changed since" compares with
    const timespec times[2] = {{takenNs / 1000000000, takenNs % 1000000000},
                               {takenNs / 1000000000, takenNs % 1000000000}};
    ::futimens(fd, times);

    // copyCatalog dates the state 20 ms early, and the name gets them back. A state read at
    // 14:03:12.005 comes as 14:03:11.985 and is named 14-03-12, while the modification time keeps
    // the early value.
    const QDateTime taken = QDateTime::fromMSecsSinceEpoch(takenNs / 1000000 + 20);
    // link() fails with EEXIST where rename() would replace the file, so two processes cannot
    // overwrite each other's backup; the later one tries (2), then (3), up to (999).
    for (int number = 1; number < 1000; ++number) {
        const QString path = folder.filePath(backupName(catalogPath, taken, kind, number));
        if (::link(temp.constData(), QFile::encodeName(path).constData()) == 0) {
            drop.dismiss();
            dropFolder.dismiss();
            ::unlink(temp.constData());
            ::close(fd);
            syncFolder(folderPath);
            return path;
        }
        if (errno != EEXIST) {
            const int err = errno;
            throw EngineError(catalog::ErrIo,
                              Words::tr("%1: the copy cannot be named in the folder "
                                        "\"%2\" (%3). The catalogue was not "
                                        "changed.")
                                  .arg(what, folderPath, errnoText(err)));
        }
    }
    throw EngineError(catalog::ErrFileExists,
                      Words::tr("%1: the folder \"%2\" holds too many backups of this second.")
                          .arg(what, folderPath));
}

} // namespace

QString makeBackup(const QString& catalogPath, Kind kind)
{
    const QString path = makeBackupFile(catalogPath, kind, false);
    rotate(catalogPath, kind);
    return path;
}

std::vector<Entry> listBackups(const QString& catalogPath)
{
    const QDir folder(backupFolder(catalogPath));
    const QRegularExpression pattern = namePattern(catalogPath);
    std::vector<Entry> out;
    for (const QFileInfo& f : folder.entryInfoList(QDir::Files, QDir::Name)) {
        Entry e;
        e.path = f.filePath();
        e.fileName = f.fileName();
        const auto m = pattern.match(f.fileName());
        e.named = m.hasMatch();
        e.taken = e.named ? QDateTime::fromString(m.captured(1), TimeFormat) : f.lastModified();
        e.kind = e.named ? kindOfText(m.captured(2)) : Kind::ByHand;
        e.number = e.named ? std::max(1, m.captured(3).toInt()) : 1;
        // Caught for each file, so that a damaged or foreign one stays in the list with its reason
        // and does not end the listing.
        try {
            e.items = catalog::catalogItemCounts(e.path, e.fileName);
            e.usable = true;
        } catch (const EngineError& err) {
            e.problem = err.text();
        }
        out.push_back(std::move(e));
    }
    std::stable_sort(out.begin(), out.end(), newerFirst<Entry>);
    return out;
}

bool automaticBackupDue(const QString& catalogPath, const QDateTime& now)
{
    struct stat cat {};
    if (::stat(QFile::encodeName(catalogPath).constData(), &cat) != 0)
        return false;
    // the newest by the time of the state it holds (its modification time)
    bool any = false;
    timespec newest {};
    // Backups of every kind count here: one made before an import this morning puts off the
    // automatic one.
    for (const Named& n : namedBackups(catalogPath)) {
        struct stat st {};
        if (::stat(QFile::encodeName(n.path).constData(), &st) != 0)
            continue;
        if (!any || st.st_mtim.tv_sec > newest.tv_sec ||
            (st.st_mtim.tv_sec == newest.tv_sec && st.st_mtim.tv_nsec > newest.tv_nsec))
            newest = st.st_mtim;
        any = true;
    }
    if (any) {
        const bool changed = cat.st_mtim.tv_sec > newest.tv_sec ||
                             (cat.st_mtim.tv_sec == newest.tv_sec &&
                              cat.st_mtim.tv_nsec > newest.tv_nsec);
        // Both conditions must hold. A state of 10:00:00 yesterday gives 86400 seconds at 10:00:00
        // today, which is not yet more than a day; one second later a backup is due if the
        // catalogue changed after that state.
        const bool old = now.toSecsSinceEpoch() - newest.tv_sec > 24 * 60 * 60;
        if (!changed || !old)
            return false;
    }
    // a new, empty catalogue holds nothing to lose
    return catalog::catalogHasUserRows(catalogPath);
}

QString makeAutomaticBackupIfDue(const QString& catalogPath)
{
    if (!automaticBackupDue(catalogPath))
        return {};
    return makeBackup(catalogPath, Kind::Automatic);
}

QString backupBefore(const QString& catalogPath, Kind kind)
{
    try {
        return makeBackup(catalogPath, kind);
    } catch (const EngineError& e) {
        if (!isCatalogFault(e))
            notice(e.text());
    }
    return {};
}

void backUpBeforeUpgrades()
{
    // The returned path is dropped, so an upgrade goes on when its backup fails. The lambda
    // captures nothing and can stay set for the life of the process.
    catalog::setBeforeUpgrade([](const QString& path, int, int) {
        backupBefore(path, Kind::BeforeUpgrade);
    });
}

QString restoreBackup(const QString& catalogPath, const QString& backupPath, int lockWaitMs)
{
    // The constructor checks the chosen backup whole, so a bad one is refused before the catalogue
    // is locked or copied.
    catalog::CatalogRestore restore(catalogPath, backupPath, lockWaitMs);
    // Locked before the current state is copied, so that no other program writes meanwhile. The
    // lock is an immediate transaction, which still lets makeBackupFile read through a connection
    // of its own. restore() later refuses if a change slipped in while the lock passed to the
    // writing connection.
    restore.lock();
    // the state that is replaced, kept under the lock; kept also when it is damaged, since it
    // is what the user had
    QString kept;
    try {
        kept = makeBackupFile(catalogPath, Kind::BeforeRestore, true);
    } catch (const EngineError& e) {
        throw EngineError(e.number(), Words::tr("%1 Nothing was restored: the current catalogue "
                                                "must be kept as a backup first.")
                                          .arg(e.text()));
    }
    rotate(catalogPath, Kind::BeforeRestore);
    restore.restore();
    return kept;
}

void setNoticeHandler(std::function<void(const QString&)> handler)
{
    std::lock_guard lock(noticeMutex);
    noticeHandler = std::move(handler);
}

void notice(const QString& failure)
{
    // Copied under the lock but called outside it: a handler that itself called notice() or
    // setNoticeHandler() would otherwise block on noticeMutex. It runs on the thread that reported
    // the failure.
    std::function<void(const QString&)> handler;
    {
        std::lock_guard lock(noticeMutex);
        if (noticeSaid)
            return;
        // Set under the same lock as the test, so of two threads failing at once only one goes on.
        noticeSaid = true;
        handler = noticeHandler;
    }
    const QString text = Words::tr("%1 Kestrova goes on without this backup, and says this only "
                                   "once until it is started again.")
                             .arg(failure);
    if (handler)
        handler(text);
    else
        QTextStream(stderr) << QCoreApplication::applicationName() << ": " << text << "\n";
}

// Clears the flag only; the handler stays set.
void resetNotices()
{
    std::lock_guard lock(noticeMutex);
    noticeSaid = false;
}

} // namespace backup
