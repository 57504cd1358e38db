#include "help/SingleViewer.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace help {

SingleViewer::SingleViewer(const QString& key, QObject* parent) : QObject(parent)
{
    // per user, so that two users of one machine never reach each other's viewer
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1);
    m_name = QString("kestrova-help-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash.toHex().left(16)));
}

bool SingleViewer::handOver(const QString& request) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(2000))
        return false;
    socket.write(request.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(2000))
        return false;
    // the running viewer answers once it has shown the request
    return socket.waitForReadyRead(5000) && socket.readLine().trimmed() == "ok";
}

bool SingleViewer::listen(std::function<void(const QString&)> onRequest)
{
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
