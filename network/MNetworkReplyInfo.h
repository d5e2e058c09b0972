// Follows one network reply through its phases and measures its current transfer speed.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <QNetworkReply>

#include <functional>

// Observes a reply it does not own: connecting, sending the request body, waiting, receiving,
// finished, each at most once and never backwards. One sample (byte count, time) is kept per
// progress signal of the current phase; the speed is taken over the last second and a half. The
// download page of the update wizard and the download dialog read its texts.
class MNetworkReplyInfo : public QObject
{
    Q_OBJECT

public:
    enum State
    {
        Connecting = 0,
        Uploading = 1,
        Waiting = 2,
        Downloading = 3,
        Finished = 4
    };
    Q_ENUM(State)

    // Milliseconds since some fixed start; tests replace the running clock with their own.
    using Clock = std::function<qint64()>;

    MNetworkReplyInfo(QNetworkReply* reply, QObject* parent);

    State state() const { return m_state; }
    QString stateText() const;
    static QString stateText(int state);
    // Bytes per second, or -1 when no speed is known.
    qint64 currentSpeed() const;
    // "1.2 MB/s" while uploading or downloading with a known speed; else empty.
    QString currentSpeedText() const;
    void setClock(Clock clock);

signals:
    void stateChanged(MNetworkReplyInfo::State state);

public slots:
    // Writes the bytes the reply holds now to path; false when there are none, or the file cannot
    // be opened or takes fewer bytes than were read.
    bool writeToFile(const QString& path);

private slots:
    void replyUploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void replyMetaDataChanged();
    void replyDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void replyFinished();

private:
    struct Sample
    {
        qint64 bytes;
        qint64 time;
    };

    qint64 now() const;
    void setState(State state);

    QPointer<QNetworkReply> m_reply;
    QElapsedTimer m_clock;
    Clock m_testClock;
    QVector<Sample> m_samples;
    State m_state = Connecting;
};
