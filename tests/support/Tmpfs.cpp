/*
 * Mounts a tmpfs when constructed and detaches it when destroyed; a failed mount is kept as a
 * state to ask for, not raised.
 */
#include "Tmpfs.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

// m_own deletes its folder only after the destructor's body has unmounted it.
Tmpfs::Tmpfs(const QString& options) : m_own(std::in_place)
{
    m_dir = m_own->path();
    if (m_own->isValid())
        mount(options);
    else
        m_error = QStringLiteral("no temporary folder");
}

// m_own stays empty here, so the folder itself is left in place.
Tmpfs::Tmpfs(const QString& dir, const QString& options) : m_dir(dir)
{
    mount(options);
}

void Tmpfs::mount(const QString& options)
{
    m_ok = ::mount("tmpfs", QFile::encodeName(m_dir).constData(), "tmpfs", 0,
                   options.toLatin1().constData()) == 0;
    if (!m_ok)
        m_error = QString::fromLocal8Bit(std::strerror(errno));
}

Tmpfs::~Tmpfs()
{
    // detached, so that a file a failed test left open does not keep it mounted
    if (m_ok && ::umount2(QFile::encodeName(m_dir).constData(), MNT_DETACH) != 0)
        qWarning("cannot unmount %s", qPrintable(m_dir));
}

QString Tmpfs::path(const QString& name) const
{
    return name.isEmpty() ? m_dir : QDir(m_dir).filePath(name);
}

// Changes the options of the existing mount; a refusal leaves ok() and error() as they were.
bool Tmpfs::remount(const QString& options)
{
    return ::mount("tmpfs", QFile::encodeName(m_dir).constData(), "tmpfs", MS_REMOUNT,
                   options.toLatin1().constData()) == 0;
}
