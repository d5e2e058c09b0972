#include "MNetworkReplyInfo.h"

#include "NetworkReplies.h"

#include <QFile>
#include <QNetworkReply>

namespace {

// The speed is measured against the newest sample at least this old.
constexpr qint64 kSpeedWindowMs = 1500;

} // namespace

MNetworkReplyInfo::MNetworkReplyInfo(QNetworkReply* reply, QObject* parent)
    : QObject(parent), m_reply(reply)
{
    m_clock.start();
    if (!reply)
        return;
    connect(reply, &QNetworkReply::uploadProgress, this, &MNetworkReplyInfo::replyUploadProgress);
    connect(reply, &QNetworkReply::metaDataChanged, this, &MNetworkReplyInfo::replyMetaDataChanged);
    connect(reply, &QNetworkReply::downloadProgress, this,
            &MNetworkReplyInfo::replyDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, &MNetworkReplyInfo::replyFinished);
}

void MNetworkReplyInfo::setClock(Clock clock)
{
    m_testClock = std::move(clock);
}

qint64 MNetworkReplyInfo::now() const
{
    return m_testClock ? m_testClock() : m_clock.elapsed();
}

QString MNetworkReplyInfo::stateText() const
{
    return stateText(m_state);
}

QString MNetworkReplyInfo::stateText(int state)
{
    switch (state) {
    case Connecting:
        return tr("Connecting");
    case Uploading:
        return tr("Uploading");
    case Waiting:
        return tr("Waiting");
    case Downloading:
        return tr("Downloading");
    case Finished:
        return tr("Finished");
    default:
        return tr("Unknown");
    }
}

void MNetworkReplyInfo::setState(State state)
{
    m_state = state;
    emit stateChanged(state);
}

// Connecting -> Uploading -> Waiting once the whole body has gone out.
void MNetworkReplyInfo::replyUploadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    if (m_state == Connecting) {
        setState(Uploading);
        m_samples.clear();
    }
    if (m_state != Uploading)
        return;
    m_samples.append({bytesSent, now()});
    if (bytesTotal > 0 && bytesSent >= bytesTotal)
        setState(Waiting);
}

// The answer's headers: the download phase begins, once.
void MNetworkReplyInfo::replyMetaDataChanged()
{
    if (m_state > Waiting)
        return;
    setState(Downloading);
    m_samples.clear();
}

void MNetworkReplyInfo::replyDownloadProgress(qint64 bytesReceived, qint64)
{
    m_samples.append({bytesReceived, now()});
}

void MNetworkReplyInfo::replyFinished()
{
    if (m_state < Finished)
        setState(Finished);
}

qint64 MNetworkReplyInfo::currentSpeed() const
{
    if (m_samples.size() < 2)
        return -1;
    const qint64 newestBytes = m_samples.last().bytes;
    const qint64 at = now();
    int reference = m_samples.size() - 2;
    while (reference > 0 && at - m_samples[reference].time < kSpeedWindowMs)
        --reference;
    const qint64 interval = at - m_samples[reference].time;
    if (interval <= 0)
        return -1;
    return (newestBytes - m_samples[reference].bytes) * 1000 / interval;
}

QString MNetworkReplyInfo::currentSpeedText() const
{
    if (m_state != Uploading && m_state != Downloading)
        return QString();
    const qint64 speed = currentSpeed();
    if (speed < 0)
        return QString();
    //: Per second; for download speed like 4.1 MB/s
    return byteSizeText(speed) + tr("/s");
}

bool MNetworkReplyInfo::writeToFile(const QString& path)
{
    if (!m_reply)
        return false;
    const qint64 available = m_reply->bytesAvailable();
    if (available <= 0)
        return false;
    const QByteArray bytes = m_reply->read(available);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write would leave a truncated file behind a report of success.
    const bool complete = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return complete;
}
