#include "help/SingleViewer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace help {
namespace {

// A folder only this user can enter: there no other user can put a socket of the same name
// first and take the topics (or answer "ok" to every viewer started later).
bool isPrivateFolder(const QString& path)
{
    struct stat st;
    return !path.isEmpty() && lstat(QFile::encodeName(path).constData(), &st) == 0 &&
           S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

// The user's runtime folder when it is private, as the desktop's base directory rules make
// it; otherwise a folder of our own in the temporary folder, made private here and checked,
// since its name can be taken by anyone. Empty when neither can be trusted.
QString socketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    const QString own = QDir(QDir::tempPath()).filePath(QString("kestrova-help-%1").arg(getuid()));
    mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own) ? own : QString();
}

// The other end of a connection is a process of this user; a second check beside the folder's.
bool peerIsThisUser(const QLocalSocket& socket)
{
#ifdef SO_PEERCRED
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) ==
               0 &&
           peer.uid == getuid();
#else
    Q_UNUSED(socket);
    return true;
#endif
}

} // namespace

SingleViewer::SingleViewer(const QString& key, QObject* parent) : QObject(parent)
{
    const QString folder = socketFolder();
    if (folder.isEmpty())
        return; // no place for the socket that others cannot reach: each viewer works alone
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1);
    m_name = QDir(folder).filePath(
        QString("kestrova-help-%1").arg(QString::fromLatin1(hash.toHex().left(16))));
}

bool SingleViewer::handOver(const QString& request) const
{
    if (m_name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(2000) || !peerIsThisUser(socket))
        return false;
    socket.write(request.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(2000))
        return false;
    // the running viewer answers once it has shown the request
    return socket.waitForReadyRead(5000) && socket.readLine().trimmed() == "ok";
}

bool SingleViewer::listen(std::function<void(const QString&)> onRequest)
{
    if (m_name.isEmpty())
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        QLocalSocket probe;
        probe.connectToServer(m_name);
        if (probe.waitForConnected(500))
            return false; // another viewer started at the same moment and listens already
        // a viewer that ended without tidying up leaves its socket file behind
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this, onRequest] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!peerIsThisUser(*socket)) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            connect(socket, &QLocalSocket::readyRead, socket, [socket, onRequest] {
                if (!socket->canReadLine())
                    return;
                onRequest(QString::fromUtf8(socket->readLine()).trimmed());
                socket->write("ok\n");
                socket->flush();
            });
        }
    });
    return true;
}

} // namespace help
