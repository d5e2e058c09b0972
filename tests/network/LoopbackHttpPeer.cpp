/*
 * Collects the bytes of each connection until a whole request is there, records it, and writes
 * back the answer registered for its path. listen or listenTls has to run first, since the port in
 * every address comes from the running server. An ordinary answer is written and its connection
 * closed in one go. A held one is parked in the single slot of m_heldSocket and m_heldAnswer, and
 * the test moves it on with releaseHeaders, sendNextChunk and closeHeld. Connections and requests
 * are handled from Qt signals, so a test must let the event loop run.
 */
#include "LoopbackHttpPeer.h"
#include "LoopbackTlsServer.h"

#include <QHostAddress>
#include <QTcpSocket>

LoopbackHttpPeer::LoopbackHttpPeer(QObject* parent) : QObject(parent) {}

bool LoopbackHttpPeer::listen()
{
    // One server per peer: a second call, of listen or listenTls alike, returns false and leaves
    // the first server as it is.
    if (m_server)
        return false;
    m_server = std::make_unique<QTcpServer>();
    connect(m_server.get(), &QTcpServer::newConnection, this, &LoopbackHttpPeer::acceptConnection);
    return m_server->listen(QHostAddress::LocalHost, 0);
}

bool LoopbackHttpPeer::listenTls(const QSslCertificate& certificate, const QSslKey& key)
{
    if (m_server)
        return false;
    m_tls = true;
    m_server = std::make_unique<LoopbackTlsServer>(certificate, key);
    connect(m_server.get(), &QTcpServer::newConnection, this, &LoopbackHttpPeer::acceptConnection);
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 LoopbackHttpPeer::port() const
{
    // 0 until a server listens, so addresses are built only after listen or listenTls.
    return m_server ? m_server->serverPort() : quint16(0);
}

QString LoopbackHttpPeer::baseAddress() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port());
}

void LoopbackHttpPeer::requireProxyCredentials(const QString& user, const QString& password)
{
    // Kept as the finished header value, so answer can compare bytes: ann and pw give "Basic
    // YW5uOnB3". It is never empty once set, which lets an empty value mean that no credentials
    // are required.
    m_proxyAuthorization = "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
}

QUrl LoopbackHttpPeer::url(const QString& pathAndQuery) const
{
    return QUrl(baseAddress() + pathAndQuery);
}

void LoopbackHttpPeer::serve(const QString& path, const Answer& answer)
{
    m_answers.insert(path, answer);
}

void LoopbackHttpPeer::serveWith(const QString& path, Responder responder)
{
    m_responders.insert(path, std::move(responder));
}

void LoopbackHttpPeer::acceptConnection()
{
    // One newConnection signal can stand for several waiting sockets, hence the loop.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // The map is keyed by the bare pointer, so the entry must go before a later socket can get
        // the same address. deleteLater, because this runs inside the socket's own signal.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

// request := line CRLF (header CRLF)* CRLF body[Content-Length]
void LoopbackHttpPeer::readFrom(QTcpSocket* socket)
{
    // A request may arrive in pieces; the buffer keeps them all, and parsing starts again from the
    // top with each new piece.
    QByteArray& buffer = m_pending[socket];
    buffer += socket->readAll();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    const int length = request.headers.value("content-length", "0").toInt();
    // The 4 is the blank line's CRLF CRLF: with headerEnd at 100 and a Content-Length of 5, the
    // buffer must hold 109 bytes.
    if (buffer.size() - (headerEnd + 4) < length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    // Done before answering: answer may close the socket, and the disconnected handler then
    // removes the entry this reference points to.
    buffer.clear();
    m_requests.append(request);
    answer(socket, request);
    // Emitted after answer, so a test woken by it finds a held answer already in place.
    emit requestReceived();
}

QByteArray LoopbackHttpPeer::headerBytes(const Answer& answer) const
{
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason +
                       "\r\nConnection: close\r\n";
    for (const auto& header : answer.headers)
        bytes += header.first + ": " + header.second + "\r\n";
    if (answer.sendLength) {
        // Counts the chunks still to come: an empty body with chunks of 1000 and 3000 bytes
        // announces 4000.
        qint64 length = answer.body.size();
        for (const QByteArray& chunk : answer.chunks)
            length += chunk.size();
        bytes += "Content-Length: " + QByteArray::number(length) + "\r\n";
    }
    return bytes + "\r\n";
}

void LoopbackHttpPeer::answer(QTcpSocket* socket, const Request& request)
{
    // A proxy request names the whole address; the answer goes by its path all the same.
    const QString target = QString::fromLatin1(request.target);
    const QString path = target.startsWith(QLatin1Char('/'))
                             ? target.section(QLatin1Char('?'), 0, 0)
                             : QUrl(target).path();
    Answer found;
    // Checked ahead of the path, so a request refused here runs no responder. It is still
    // recorded, since readFrom has already stored it.
    if (!m_proxyAuthorization.isEmpty() &&
        request.headers.value("proxy-authorization") != m_proxyAuthorization) {
        found.status = 407;
        found.reason = "Proxy Authentication Required";
        found.headers.append(
            qMakePair(QByteArray("Proxy-Authenticate"), QByteArray("Basic realm=\"loopback\"")));
        found.body = "credentials needed";
    } else if (m_responders.contains(path)) {
        found = m_responders.value(path)(request);
    } else if (m_answers.contains(path)) {
        found = m_answers.value(path);
    } else {
        found.status = 404;
        found.reason = "Not Found";
        found.body = "missing";
    }
    if (found.held || found.holdHeaders) {
        // There is one slot, so a newly held answer takes the place of one still waiting. All four
        // fields are set before releaseHeaders, which reads them.
        m_heldSocket = socket;
        m_heldAnswer = found;
        m_headersSent = false;
        m_nextChunk = 0;
        if (!found.holdHeaders)
            releaseHeaders();
        return;
    }
    socket->write(headerBytes(found) + found.body);
    // disconnectFromHost closes only after the written bytes have gone out.
    socket->disconnectFromHost();
}

bool LoopbackHttpPeer::releaseHeaders()
{
    if (!m_heldSocket || m_headersSent)
        return false;
    m_headersSent = true;
    m_heldSocket->write(headerBytes(m_heldAnswer) + m_heldAnswer.body);
    // An answer with holdHeaders but not held has no chunks to wait for, so it is complete here.
    if (!m_heldAnswer.held)
        closeHeld();
    return true;
}

bool LoopbackHttpPeer::sendNextChunk()
{
    if (!m_heldSocket || !m_headersSent)
        return false;
    // The call after the last chunk is the one that closes: with two chunks, the third call
    // returns false. A test can therefore loop until false to send everything.
    if (m_nextChunk >= m_heldAnswer.chunks.size()) {
        closeHeld();
        return false;
    }
    m_heldSocket->write(m_heldAnswer.chunks[m_nextChunk++]);
    return true;
}

void LoopbackHttpPeer::closeHeld()
{
    if (m_heldSocket)
        m_heldSocket->disconnectFromHost();
    // With the slot empty, releaseHeaders and sendNextChunk return false until the next held
    // answer.
    m_heldSocket = nullptr;
}
