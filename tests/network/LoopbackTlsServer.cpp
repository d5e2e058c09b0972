/*
 * Wraps each accepted descriptor in a QSslSocket, gives it the certificate and key, queues it for
 * nextPendingConnection and starts the server side of the handshake.
 */
#include "LoopbackTlsServer.h"

#include <QSslSocket>

LoopbackTlsServer::LoopbackTlsServer(const QSslCertificate& certificate, const QSslKey& key,
                                     QObject* parent)
    : QTcpServer(parent), m_certificate(certificate), m_key(key)
{
}

void LoopbackTlsServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Both must be set before startServerEncryption, whose handshake presents them.
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    addPendingConnection(socket);
    socket->startServerEncryption();
}
