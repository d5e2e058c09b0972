// The listening end of the loopback peer over TLS: every connection it accepts is a server-side
// TLS socket with the test certificate.
#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

// The sockets handed out by nextPendingConnection are QSslSockets whose handshake has begun; what
// the client sends reaches readyRead decrypted. A client that refuses the certificate simply
// drops the connection.
class LoopbackTlsServer : public QTcpServer
{
    Q_OBJECT

public:
    LoopbackTlsServer(const QSslCertificate& certificate, const QSslKey& key,
                      QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};
