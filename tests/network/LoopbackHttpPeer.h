// A web server on the loopback interface for the network tests: canned answers by path, every
// request recorded, and the body of an answer handed out chunk by chunk when the test says so.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <memory>

class QSslCertificate;
class QSslKey;
class QTcpSocket;

// Listens on 127.0.0.1 at a port the system picks. Every answer closes its connection. An answer
// marked held sends its status line and headers at once and then waits: each sendNextChunk writes
// the next piece of the body, and the connection closes after the last piece (or on
// closeHeld). Nothing here runs on a timer; tests wait on the client's signals.
// Over TLS (listenTls) the same answers travel encrypted with the test certificate. As an HTTP
// proxy the peer takes absolute targets ("GET http://host/path") and answers them by their path;
// once proxy credentials are required, a request without them gets 407.
class LoopbackHttpPeer : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        int status = 200;
        QByteArray reason = "OK";
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // Whether to send Content-Length; without it the body ends when the connection closes.
        bool sendLength = true;
        // Body pieces for a held answer; empty pieces are allowed.
        QList<QByteArray> chunks;
        bool held = false;
        // Keep the whole answer (headers too) back until releaseHeaders.
        bool holdHeaders = false;
    };

    struct Request
    {
        QByteArray method;
        QByteArray target;
        // Names in lower case.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    explicit LoopbackHttpPeer(QObject* parent = nullptr);

    bool listen();
    // Listens as listen does, every connection encrypted with the certificate and key.
    bool listenTls(const QSslCertificate& certificate, const QSslKey& key);
    quint16 port() const;
    // "http://127.0.0.1:port", or "https://…" over TLS
    QString baseAddress() const;
    QUrl url(const QString& pathAndQuery) const;

    // The answer for a path (the target without its query); other paths get 404.
    void serve(const QString& path, const Answer& answer);
    // The answer for a path made from the request itself, when it arrives; before serve's.
    using Responder = std::function<Answer(const Request&)>;
    void serveWith(const QString& path, Responder responder);

    // For the held answer now waiting: sends its headers (when held back), the next chunk, or
    // closes after the last. False when no answer waits or nothing is left.
    bool releaseHeaders();
    bool sendNextChunk();
    void closeHeld();

    // From now on every request whose "Proxy-Authorization" is not Basic user:password is
    // answered 407 with "Proxy-Authenticate: Basic realm=…".
    void requireProxyCredentials(const QString& user, const QString& password);

    const QList<Request>& requests() const { return m_requests; }

signals:
    void requestReceived();

private:
    void acceptConnection();
    void readFrom(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);
    QByteArray headerBytes(const Answer& answer) const;

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QByteArray m_proxyAuthorization;
    QMap<QString, Answer> m_answers;
    QMap<QString, Responder> m_responders;
    QMap<QTcpSocket*, QByteArray> m_pending;
    QList<Request> m_requests;
    QPointer<QTcpSocket> m_heldSocket;
    Answer m_heldAnswer;
    bool m_headersSent = false;
    int m_nextChunk = 0;
};
