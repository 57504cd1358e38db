/*
 * Writes a disk file so that readers see either the old content or the complete new one. open()
 * creates a temporary file in the target's folder, writeData() receives the bytes written through
 * QIODevice, and commit() syncs them and renames the file over the target. m_fd and m_tempName
 * record what still has to be undone, and cleanUp() undoes it after a failure, on discard() and in
 * the destructor. The first write error is kept in m_error, so commit() refuses the file even if
 * the caller ignored the failed write.
 */
#include "reports/engine/ReportFile.h"

#include "reports/engine/ReportError.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reports::engine {
namespace {

constexpr qint64 BufferSize = 1 << 16;

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

} // namespace

ReportFile::ReportFile(const QString& path, const QString& what, const QString& shown)
    : m_what(what), m_shown(shown)
{
    const QFileInfo info(path);
    // Made absolute at once, so a later change of the working directory does not move the target.
    m_target = info.absoluteFilePath();
    // canonicalFilePath() is empty for a link whose target does not exist, so a dangling link is
    // resolved through symLinkTarget() and the file is created where it points.
    if (info.isSymLink()) // replace what the link points to, so the link stays a link
        m_target = info.exists() ? info.canonicalFilePath()
                                 : QFileInfo(info.symLinkTarget()).absoluteFilePath();
}

ReportFile::~ReportFile() { cleanUp(); }

QString ReportFile::causeOf(int error)
{
    switch (error) {
    case ENOSPC:
        return tr("the disk is full");
    case EDQUOT:
        return tr("the disk quota is used up");
    case EACCES:
    case EPERM:
        return tr("permission denied");
    case EROFS:
        return tr("the disk is read-only");
    case ENOENT:
        return tr("the folder does not exist");
    case ENOTDIR:
        return tr("a part of the path is not a folder");
    case EISDIR:
        return tr("it is a folder");
    case EIO:
        return tr("the disk reported an input/output error");
    case ENAMETOOLONG:
        return tr("the name is too long");
    case EFBIG:
        return tr("the file is too large for the disk");
    case EMFILE:
    case ENFILE:
        return tr("too many files are open");
    default: {
        QString text = QString::fromLocal8Bit(std::strerror(error));
        if (!text.isEmpty())
            text[0] = text[0].toLower();
        return text;
    }
    }
}

QString ReportFile::specialKind(const QString& path)
{
    struct stat st {};
    // stat() follows links, so a link to a folder counts as a folder. A path that cannot be
    // examined gives an empty answer too; the open that follows then reports the cause.
    if (::stat(encoded(path).constData(), &st) != 0)
        return {};
    switch (st.st_mode & S_IFMT) {
    case S_IFREG:
        return {};
    case S_IFDIR:
        return tr("it is a folder");
    case S_IFIFO:
        return tr("it is a FIFO (named pipe), not a regular file");
    case S_IFSOCK:
        return tr("it is a socket, not a regular file");
    case S_IFCHR:
    case S_IFBLK:
        return tr("it is a device, not a regular file");
    default:
        return tr("it is not a regular file");
    }
}

QString ReportFile::failureText() const
{
    //: %1 is the kind of file ("disk file", "PDF file"), %2 its name, %3 the cause
    return tr("The %1 \"%2\" cannot be written: %3.").arg(m_what, m_shown, causeOf(m_error));
}

void ReportFile::fail(int error)
{
    // Set before failureText(), which reads it. The error arrives as an argument because the calls
    // in cleanUp() may change errno.
    m_error = error;
    const QString text = failureText();
    cleanUp();
    throw ReportError(text);
}

void ReportFile::open()
{
    if (const QString kind = specialKind(m_target); !kind.isEmpty())
        throw ReportError(tr("The %1 \"%2\" cannot be written: %3.")
                              .arg(m_what, m_shown, kind));
    const QString folder = QFileInfo(m_target).absolutePath();
    const QByteArray dir = encoded(folder);
    // a file without a name leaves nothing behind whatever happens to the program
    m_fd = ::open(dir.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    m_anonymous = m_fd >= 0;
    if (m_fd < 0) {
        const int e = errno;
        // These three codes mean that the kernel or the file system does not offer unnamed files,
        // so a named one is tried. Others, such as a missing folder or no permission, would stop
        // that attempt as well.
        if (e != EOPNOTSUPP && e != EISDIR && e != EINVAL)
            fail(e);
        QByteArray name = encoded(QDir(folder).filePath(
            '.' + QFileInfo(m_target).fileName() + ".kestrova-XXXXXX"));
        // mkostemp() replaces the six X characters inside the buffer, so name holds the real file
        // name only after the call.
        m_fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (m_fd < 0)
            fail(errno);
        m_tempName = QFile::decodeName(name);
        // mkostemp() creates the file for its owner alone, so the usual mode is set by hand. The
        // mask can be read only by setting it, hence the two calls: with a mask of 022 the file
        // gets 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(m_fd, 0666 & ~mask);
    }
    // The owner is set before the mode because a change of owner can clear the set-user-ID and
    // set-group-ID bits.
    struct stat old {};
    if (::stat(encoded(m_target).constData(), &old) == 0) {
        // the new version keeps the old one's owner and mode where the user may give them; a
        // user who may not keeps the file as their own, as any new file
        [[maybe_unused]] const int owned = ::fchown(m_fd, old.st_uid, old.st_gid);
        ::fchmod(m_fd, old.st_mode & 07777);
    }
    // Named in full because this class's own open() hides it. Unbuffered passes the bytes to
    // writeData() without the device's buffer in between.
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 ReportFile::writeData(const char* data, qint64 length)
{
    if (m_error || m_fd < 0) {
        setErrorString(m_error ? causeOf(m_error) : tr("the file is not open"));
        return -1;
    }
    qint64 done = 0;
    while (done < length) {
        // One call may take fewer bytes than offered, so the loop goes on from done: 150000 bytes
        // go out as 65536, 65536 and 18928 if each call takes all it is given.
        const ssize_t n = ::write(m_fd, data + done, size_t(std::min(length - done, BufferSize)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing and reports no error is treated as a full disk; trying
            // again could loop forever.
            m_error = n < 0 ? errno : ENOSPC;
            setErrorString(causeOf(m_error));
            return -1;
        }
        done += n;
    }
    return done;
}

void ReportFile::commit()
{
    if (m_fd < 0)
        throw ReportError(tr("The %1 \"%2\" cannot be written: it was not opened.")
                              .arg(m_what, m_shown));
    if (m_error)
        fail(m_error);
    // The data must be on the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete content.
    if (::fsync(m_fd) != 0)
        fail(errno);
    if (m_anonymous) {
        // give the finished data a hidden name beside the target, then rename it over
        const QString folder = QFileInfo(m_target).absolutePath();
        // The descriptor's entry in /proc gives the unnamed file a path; AT_SYMLINK_FOLLOW makes
        // linkat() link the file behind that entry and not the entry itself.
        const QByteArray proc = "/proc/self/fd/" + QByteArray::number(m_fd);
        for (int attempt = 0;; ++attempt) {
            const QString name = QDir(folder).filePath(
                QString(".%1.kestrova-%2")
                    .arg(QFileInfo(m_target).fileName())
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0')));
            if (::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, encoded(name).constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                m_tempName = name;
                break;
            }
            // linkat() never replaces an existing file, so a taken name gives EEXIST and another
            // random one is tried, 22 attempts at most. Any other error ends the commit at once.
            if (errno != EEXIST || attempt > 20)
                fail(errno);
        }
    }
    const int fd = m_fd;
    // Cleared before close(), so that cleanUp() after a failure does not close the same number
    // again, which may belong to another file by then.
    m_fd = -1;
    if (::close(fd) != 0)
        fail(errno);
    // Both names are in one folder, so the rename swaps the file in a single step. Until it
    // succeeds, m_tempName lets fail() remove the new file.
    if (::rename(encoded(m_tempName).constData(), encoded(m_target).constData()) != 0)
        fail(errno);
    m_tempName.clear();
    // the rename itself reaches the disk with the folder
    const int dirFd = ::open(encoded(QFileInfo(m_target).absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    QIODevice::close();
}

void ReportFile::discard() { cleanUp(); }

// Each part resets its own state, so repeated calls do no harm, and after a successful commit()
// nothing is left for the destructor to undo.
void ReportFile::cleanUp()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempName.isEmpty()) {
        ::unlink(encoded(m_tempName).constData());
        m_tempName.clear();
    }
    if (isOpen())
        QIODevice::close();
}

QString defaultReportPath(const QString& fileName)
{
    return QDir::current().absoluteFilePath(fileName);
}

} // namespace reports::engine
