#include "MReplyReader.h"

#include "NetworkReplies.h"

#include <QNetworkRequest>

#include <zlib.h>

#include <climits>

namespace {

// Bytes taken from the reply per read, and the most the network stack keeps waiting for us: it
// stops reading the socket beyond that, so a flood waits in the peer's buffers, not in ours.
constexpr qint64 kReadChunkBytes = 64 * 1024;
constexpr qint64 kReadBufferBytes = 256 * 1024;
// What one inflate step writes before its output is counted against the cap.
constexpr int kInflateBlockBytes = 16 * 1024;
// Window bits 15 and 32 more: a zlib or a gzip header, whichever the stream starts with.
constexpr int kGzipOrZlibWindow = 15 + 32;

bool askedForEncodings(const QNetworkReply& reply)
{
    return !reply.request().rawHeader("Accept-Encoding").isEmpty();
}

QByteArray contentEncoding(const QNetworkReply& reply)
{
    return reply.rawHeader("Content-Encoding").trimmed().toLower();
}

} // namespace

struct MReplyReader::Inflater
{
    Inflater() { usable = inflateInit2(&stream, kGzipOrZlibWindow) == Z_OK; }
    ~Inflater()
    {
        if (usable)
            inflateEnd(&stream);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    z_stream stream{};
    bool usable = false;
    bool ended = false;
};

void MReplyReader::prepare(QNetworkRequest& request)
{
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
}

int MReplyReader::defaultTransferLimit(qint64 maxBytes)
{
    const qint64 atSlowestRate = maxBytes / kSlowestBytesPerSecond * 1000;
    return int(qBound(qint64(kShortestTransferLimitMs), atSlowestRate, qint64(INT_MAX)));
}

MReplyReader::MReplyReader(QNetworkReply* reply, qint64 maxBytes, QObject* parent)
    : QObject(parent), m_reply(reply), m_maxBytes(maxBytes),
      m_transferLimitMs(defaultTransferLimit(maxBytes))
{
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &MReplyReader::timedOut);
    m_transferTimer.setSingleShot(true);
    connect(&m_transferTimer, &QTimer::timeout, this, &MReplyReader::timedOut);
    m_started.start();
    if (!reply) {
        m_outcome = Finished;
        QMetaObject::invokeMethod(this, &MReplyReader::finish, Qt::QueuedConnection);
        return;
    }
    reply->setReadBufferSize(kReadBufferBytes);
    connect(reply, &QNetworkReply::readyRead, this, &MReplyReader::replyReadyRead);
    connect(reply, &QNetworkReply::metaDataChanged, this, &MReplyReader::replyMetaDataChanged);
    connect(reply, &QNetworkReply::finished, this, &MReplyReader::replyFinished);
    connect(reply, &QNetworkReply::uploadProgress, this, &MReplyReader::activity);
    connect(reply, &QNetworkReply::downloadProgress, this, &MReplyReader::activity);
    // Whoever deletes a running reply has given up on it; nothing is reported.
    connect(reply, &QObject::destroyed, this, [this] {
        m_idleTimer.stop();
        m_transferTimer.stop();
        if (m_outcome == Running)
            m_outcome = Cancelled;
        m_emitted = true;
    });
    // A reply that ended before it reached us sent its finished signal to no one.
    if (reply->isFinished()) {
        QMetaObject::invokeMethod(this, &MReplyReader::replyFinished, Qt::QueuedConnection);
    } else {
        m_idleTimer.start(m_idleTimeoutMs);
        m_transferTimer.start(m_transferLimitMs);
    }
}

MReplyReader::~MReplyReader() = default;

void MReplyReader::setIdleTimeout(int milliseconds)
{
    m_idleTimeoutMs = milliseconds;
    if (m_idleTimer.isActive())
        m_idleTimer.start(m_idleTimeoutMs);
}

void MReplyReader::setTransferLimit(int milliseconds)
{
    m_transferLimitMs = milliseconds;
    if (m_transferTimer.isActive())
        m_transferTimer.start(int(qMax(qint64(0), milliseconds - m_started.elapsed())));
}

QByteArray MReplyReader::takeBody()
{
    QByteArray body = std::move(m_body);
    m_body = QByteArray();
    return body;
}

bool MReplyReader::succeeded() const
{
    return m_outcome == Finished && replySucceeded(m_reply);
}

QString MReplyReader::failureText() const
{
    switch (m_outcome) {
    case Running:
        return QString();
    case TooLarge:
        return QStringLiteral("Answer too large");
    case TimedOut:
        return networkErrorText(QNetworkReply::TimeoutError);
    case Cancelled:
        return networkErrorText(QNetworkReply::OperationCanceledError);
    case Undecodable:
        return QStringLiteral("Answer not readable");
    case Finished:
        break;
    }
    if (!m_reply)
        return networkErrorText(QNetworkReply::UnknownNetworkError);
    if (m_reply->error() != QNetworkReply::NoError)
        return networkErrorText(m_reply->error());
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status == 200 ? QString() : QStringLiteral("HTTP Code %1").arg(status);
}

bool MReplyReader::connectionFailed() const
{
    if (m_outcome == TimedOut)
        return true;
    if (m_outcome != Finished || !m_reply)
        return false;
    // Qt numbers its transport errors from 1 and its proxy errors up to 199; 5 is a cancel.
    const int code = int(m_reply->error());
    return code >= 1 && code <= 199 && code != QNetworkReply::OperationCanceledError;
}

void MReplyReader::cancel()
{
    stop(Cancelled);
}

void MReplyReader::activity()
{
    if (m_outcome == Running)
        m_idleTimer.start(m_idleTimeoutMs);
}

void MReplyReader::timedOut()
{
    stop(TimedOut);
}

// An announced length is believed only for a body that is not compressed: a compressed one says
// nothing about what it expands to.
void MReplyReader::replyMetaDataChanged()
{
    activity();
    if (m_outcome != Running || !m_reply)
        return;
    const QByteArray encoding = contentEncoding(*m_reply);
    if (!encoding.isEmpty() && encoding != "identity")
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_maxBytes)
        stop(TooLarge);
}

void MReplyReader::replyReadyRead()
{
    activity();
    drain();
}

void MReplyReader::drain()
{
    while (m_outcome == Running && m_reply) {
        const QByteArray chunk = m_reply->read(kReadChunkBytes);
        if (chunk.isEmpty())
            return;
        if (!m_encodingKnown && !startDecoding())
            return;
        if (!take(chunk))
            return;
    }
}

// Where the request asked for encodings (prepare), the body arrives as the peer sent it and is
// decoded here; otherwise the network stack decoded it already.
bool MReplyReader::startDecoding()
{
    m_encodingKnown = true;
    if (!askedForEncodings(*m_reply))
        return true;
    const QByteArray encoding = contentEncoding(*m_reply);
    if (encoding.isEmpty() || encoding == "identity")
        return true;
    if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate") {
        m_inflater = std::make_unique<Inflater>();
        if (m_inflater->usable)
            return true;
    }
    stop(Undecodable);
    return false;
}

// Each inflate step writes at most one block, which is counted before it is kept: a body of a
// few kilobytes that expands to gigabytes stops one block past the cap.
bool MReplyReader::take(const QByteArray& chunk)
{
    if (!m_inflater) {
        if (m_body.size() + qint64(chunk.size()) > m_maxBytes) {
            stop(TooLarge);
            return false;
        }
        m_body.append(chunk);
        return true;
    }
    z_stream& stream = m_inflater->stream;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.constData()));
    stream.avail_in = uInt(chunk.size());
    char block[kInflateBlockBytes];
    for (;;) {
        if (m_inflater->ended) {
            if (stream.avail_in == 0)
                return true;
            // gzip allows members one after another; a second one starts afresh.
            if (inflateReset(&stream) != Z_OK) {
                stop(Undecodable);
                return false;
            }
            m_inflater->ended = false;
        }
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = uInt(sizeof block);
        const int result = inflate(&stream, Z_NO_FLUSH);
        const qint64 produced = qint64(sizeof block) - stream.avail_out;
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
            stop(Undecodable);
            return false;
        }
        if (m_body.size() + produced > m_maxBytes) {
            stop(TooLarge);
            return false;
        }
        m_body.append(block, int(produced));
        if (result == Z_STREAM_END) {
            m_inflater->ended = true;
            continue;
        }
        // Z_BUF_ERROR: no progress is possible until more input comes.
        if (result == Z_BUF_ERROR || (stream.avail_in == 0 && stream.avail_out != 0))
            return true;
    }
}

// Stopping from inside one of the reply's own signals aborts at the next turn of the event loop,
// so that whoever is told of the end may delete the reply; nothing more is read meanwhile.
void MReplyReader::stop(Outcome outcome)
{
    if (m_outcome != Running)
        return;
    m_outcome = outcome;
    m_idleTimer.stop();
    m_transferTimer.stop();
    if (!m_reply || m_reply->isFinished()) {
        finish();
        return;
    }
    if (sender() == m_reply) {
        QTimer::singleShot(0, m_reply, &QNetworkReply::abort);
        return;
    }
    m_reply->abort();
    // abort reports the end through finished; a reply that does not is ended here.
    finish();
}

void MReplyReader::replyFinished()
{
    m_idleTimer.stop();
    m_transferTimer.stop();
    if (m_outcome == Running) {
        drain();
        if (m_outcome == Running) {
            const bool cutShort = m_inflater && !m_inflater->ended && m_reply &&
                                  m_reply->error() == QNetworkReply::NoError;
            m_outcome = cutShort ? Undecodable : Finished;
        }
    }
    finish();
}

void MReplyReader::finish()
{
    if (m_emitted || m_outcome == Running)
        return;
    if (m_reply && !m_reply->isFinished())
        return;
    m_emitted = true;
    emit finished();
}
