// Reads one network reply as it arrives, under a cap on its decoded bytes and a limit on how long
// it may stay silent.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QNetworkRequest;

// Every answer the program fetches is read through one of these: the update file and the
// installer, the notifications file and its picture, the feedback answer and every reply of the
// online class service. It observes a reply it does not own, takes its bytes at each readyRead and
// decodes a gzip or deflate body itself, so a compressed answer is counted as it expands: once the
// decoded body would pass the cap, or the announced length already does, the reply is aborted.
// A reply that sends nothing (no byte up or down) for the idle timeout is aborted too, and so is
// one that is still running at its transfer limit, which a peer trickling a byte at a time under
// the idle timeout would otherwise never reach; cancel aborts it at once. finished is emitted exactly once, after the reply has finished, with
// the outcome set; the caller reads body() and the reply's status then. GUI thread only.
class MReplyReader : public QObject
{
    Q_OBJECT

public:
    enum Outcome
    {
        Running = 0,
        // The reply ended by itself, with or without a network error.
        Finished = 1,
        TooLarge = 2,
        TimedOut = 3,
        Cancelled = 4,
        // A compressed body that is damaged, cut short or in an encoding not asked for.
        Undecodable = 5
    };
    Q_ENUM(Outcome)

    static constexpr int kDefaultIdleTimeoutMs = 30000;
    // The transfer limit a reader starts with: the time the whole cap takes at the slowest rate
    // worth waiting for, and never less than the shortest limit, in which any answer the program
    // asks for arrives on a working connection.
    static constexpr qint64 kSlowestBytesPerSecond = 16 * 1024;
    static constexpr int kShortestTransferLimitMs = 120000;
    static int defaultTransferLimit(qint64 maxBytes);

    // Asks for the encodings this reader decodes (the same ones the network stack names by
    // itself), so the stack hands the body over as it came instead of expanding it unseen.
    static void prepare(QNetworkRequest& request);

    // Reads from the reply at once; maxBytes is the most a body may decode to.
    MReplyReader(QNetworkReply* reply, qint64 maxBytes, QObject* parent = nullptr);
    ~MReplyReader() override;

    // Milliseconds of silence after which the reply is aborted; takes effect at once.
    void setIdleTimeout(int milliseconds);
    int idleTimeout() const { return m_idleTimeoutMs; }
    // Milliseconds from the start of the reply after which it is aborted however it is going;
    // counted from the start, so setting it later shortens what is left.
    void setTransferLimit(int milliseconds);
    int transferLimit() const { return m_transferLimitMs; }

    QNetworkReply* reply() const { return m_reply; }
    Outcome outcome() const { return m_outcome; }
    bool isFinished() const { return m_outcome != Running; }
    // The decoded body so far; never more than the cap.
    const QByteArray& body() const { return m_body; }
    QByteArray takeBody();
    // Finished by itself without a network error and with HTTP status 200.
    bool succeeded() const;
    // Why the reply gave no usable answer, as a short phrase ("Connection refused", "Timeout",
    // "HTTP Code 500", "Answer too large" ...); empty after a success.
    QString failureText() const;
    // The failure lay in reaching the peer at all: no answer in time, or a connection, host,
    // TLS or proxy error, where checking the computer's connection is what helps.
    bool connectionFailed() const;

signals:
    void finished();

public slots:
    void cancel();

private slots:
    void replyReadyRead();
    void replyMetaDataChanged();
    void replyFinished();
    void activity();
    void timedOut();

private:
    struct Inflater;

    void drain();
    bool take(const QByteArray& chunk);
    bool startDecoding();
    void stop(Outcome outcome);
    void finish();

    QPointer<QNetworkReply> m_reply;
    qint64 m_maxBytes;
    int m_idleTimeoutMs = kDefaultIdleTimeoutMs;
    QTimer m_idleTimer;
    int m_transferLimitMs;
    QTimer m_transferTimer;
    QElapsedTimer m_started;
    QByteArray m_body;
    Outcome m_outcome = Running;
    // Set once the first body bytes arrive and the encoding is known.
    bool m_encodingKnown = false;
    std::unique_ptr<Inflater> m_inflater;
    bool m_emitted = false;
};
