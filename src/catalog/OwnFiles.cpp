#include "catalog/OwnFiles.h"

#include "catalog/CatalogFile.h"
#include "catalog/EngineError.h"
#include "catalog/Sqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalog {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(catalog::OwnFiles)
};

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}


} // namespace

std::optional<qint32> fileApplicationId(const QString& path)
{
    QByteArray header;
    QString why;
    if (!readDatabaseHeader(path, &header, &why))
        return std::nullopt;
    return headerApplicationId(header);
}

void removeJournals(const QString& path)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        ::unlink(QFile::encodeName(path + suffix).constData());
}

// Removes a file we created, but only while the name still leads to it.
void removeOwnFile(const QString& path, int fd)
{
    struct stat mine {}, named {};
    const QByteArray name = QFile::encodeName(path);
    if (::fstat(fd, &mine) == 0 && ::lstat(name.constData(), &named) == 0 &&
        mine.st_dev == named.st_dev && mine.st_ino == named.st_ino)
        ::unlink(name.constData());
}

int createOwnTemporary(const QString& folder, const QString& pattern, QString& path, unsigned mode)
{
    QByteArray name = QFile::encodeName(QDir(folder).filePath(pattern));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    ::fchmod(fd, mode);
    holdOwnFile(fd);
    path = QFile::decodeName(name);
    return fd;
}

bool isOwnLeftover(const QString& path, const QString& catalogPath)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (st.st_size == 0)
        return true; // nothing in it to lose: created, then ended before a byte was written
    struct stat cat {};
    if (::stat(QFile::encodeName(catalogPath).constData(), &cat) == 0 && sameFile(st, cat))
        return true; // a second name of the catalogue itself, left before it was removed
    if (QFileInfo::exists(path + "-journal")) {
        // an unfinished change of the file: SQLite puts its last committed state back first
        try {
            const sql::Connection c(path, SQLITE_OPEN_READWRITE, QString(), 0);
            c.scalar("PRAGMA application_id");
        } catch (const EngineError&) {
            return false;
        }
    }
    return fileApplicationId(path) == UnfinishedApplicationId;
}


bool isOwnFileHeld(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

void holdOwnFile(int fd) { ::flock(fd, LOCK_EX | LOCK_NB); }

QStringList removeOwnLeftovers(const QString& catalogPath, const QString& compactName)
{
    const QFileInfo info(catalogPath);
    const QDir folder = info.absoluteDir();
    // Hidden names with a random ending are made only by us, and what they hold is always
    // taken from the catalogue, which itself changes only through SQLite's journal: they are
    // never the only copy of anything. The compaction's name is a plain one that a user's file
    // may have, so there the mark decides.
    QStringList candidates;
    for (const char* kind : {".new-", ".repair-", ".compact-"})
        for (const QString& n : folder.entryList({"." + info.fileName() + kind + "??????"},
                                                 QDir::Files | QDir::Hidden | QDir::System))
            candidates << n;
    if (!compactName.isEmpty())
        candidates << compactName;
    QStringList removed;
    for (const QString& n : candidates) {
        const QString p = folder.filePath(n);
        struct stat st {};
        if (::lstat(QFile::encodeName(p).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if ((n == compactName && !isOwnLeftover(p, catalogPath)) || isOwnFileHeld(p))
            continue;
        // the journal first: without its database it is never used, with it it could be
        removeJournals(p);
        if (::unlink(QFile::encodeName(p).constData()) == 0)
            removed << n;
    }
    // a journal whose database is gone
    for (const QString& n : folder.entryList({"." + info.fileName() + ".*-journal"},
                                             QDir::Files | QDir::Hidden | QDir::System)) {
        const QString db = folder.filePath(n.chopped(int(qstrlen("-journal"))));
        if (!QFileInfo::exists(db) && ::unlink(QFile::encodeName(folder.filePath(n)).constData()) == 0)
            removed << n;
    }
    return removed;
}

QString notRegularFileText(unsigned mode)
{
    return S_ISDIR(mode)    ? Words::tr("it is a folder")
           : S_ISFIFO(mode) ? Words::tr("it is a named pipe (FIFO), not a file")
           : S_ISCHR(mode)  ? Words::tr("it is a character device, not a file")
           : S_ISBLK(mode)  ? Words::tr("it is a block device, not a file")
           : S_ISSOCK(mode) ? Words::tr("it is a socket, not a file")
                            : Words::tr("it is not a regular file");
}

} // namespace catalog
