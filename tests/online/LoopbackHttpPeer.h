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

class QTcpSocket;

// Listens on 127.0.0.1 at a port the system picks. Every answer closes its connection. An answer
// marked held sends its status line and headers at once and then waits: each sendNextChunk writes
// the next piece of the body, and the connection closes after the last piece (or on
// closeHeld). Nothing here runs on a timer; tests wait on the client's signals.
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
    quint16 port() const;
    // "http://127.0.0.1:port"
    QString baseAddress() const;
    QUrl url(const QString& pathAndQuery) const;

    // The answer for a path (the target without its query); other paths get 404.
    void serve(const QString& path, const Answer& answer);

    // For the held answer now waiting: sends its headers (when held back), the next chunk, or
    // closes after the last. False when no answer waits or nothing is left.
    bool releaseHeaders();
    bool sendNextChunk();
    void closeHeld();

    const QList<Request>& requests() const { return m_requests; }

signals:
    void requestReceived();

private:
    void acceptConnection();
    void readFrom(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);
    QByteArray headerBytes(const Answer& answer) const;

    QTcpServer m_server;
    QMap<QString, Answer> m_answers;
    QMap<QTcpSocket*, QByteArray> m_pending;
    QList<Request> m_requests;
    QPointer<QTcpSocket> m_heldSocket;
    Answer m_heldAnswer;
    bool m_headersSent = false;
    int m_nextChunk = 0;
};
