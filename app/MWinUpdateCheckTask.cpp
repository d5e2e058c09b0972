#include "MWinUpdateCheckTask.h"

#include "MLogFile.h"
#include "MNetworkRequestHelper.h"
#include "MReplyReader.h"
#include "NetworkReplies.h"

#include <QNetworkReply>

namespace {

// The shortest path that names an installer.
const int kShortestPath = 5;

void logInformation(const QString& line)
{
    if (MLogFile* log = MLogFile::applicationLog())
        log->add(MLogFile::Information, CString(line.toUtf8().constData()), true);
}

} // namespace

MWinUpdateCheckTask::MWinUpdateCheckTask(QObject* parent, MUpdateEnvironment environment)
    : QObject(parent), m_environment(std::move(environment))
{
    qRegisterMetaType<MWinUpdateCheckTask::Outcome>();
}

MWinUpdateCheckTask::~MWinUpdateCheckTask()
{
    delete m_reader.data();
    if (m_reply) {
        // Destroyed mid-request: no slot of this task may run any more.
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply.data();
    }
}

void MWinUpdateCheckTask::start()
{
    // One check per task: a second start would emit finished twice.
    if (m_outcome != NoResult || m_reply)
        return;
    logInformation(QStringLiteral("Checking for software updates"));
    MNetworkRequestHelper request(m_environment.networkManager());
    request.url = m_environment.hosts.webAddress(m_environment.updateFilePath);
    request.useHttps();
    request.userAgent = m_environment.userAgent(false);
    QNetworkReply* reply = request.get();
    if (!reply) {
        fail(QStringLiteral("No address to ask"));
        return;
    }
    // The task owns its reply from here on.
    reply->setParent(this);
    m_reply = reply;
    m_reader = new MReplyReader(reply, m_environment.updateFileByteLimit, this);
    m_reader->setIdleTimeout(m_environment.idleTimeoutMs);
    connect(m_reader, &MReplyReader::finished, this, &MWinUpdateCheckTask::requestFinished);
}

void MWinUpdateCheckTask::cancel()
{
    if (!m_reader || m_reader->isFinished())
        return;
    m_cancelled = true;
    m_reader->cancel();
}

void MWinUpdateCheckTask::requestFinished()
{
    if (m_outcome != NoResult || !m_reader)
        return;
    if (!m_reader->succeeded()) {
        m_connectionFailed = m_reader->connectionFailed();
        if (m_cancelled)
            finish(Cancelled);
        else
            fail(m_reader->failureText());
        return;
    }
    if (!readUpdateLines(readTextLines(m_reader->body()), m_newestVersion, m_webPath,
                         m_downloadPath)) {
        fail(QStringLiteral("No update information in the answer"));
        return;
    }
    if (m_environment.storeLastCheck)
        m_environment.storeLastCheck(m_environment.currentDate());
    if (m_newestVersion.isNewerThan(m_environment.runningVersion)) {
        logInformation(
            QStringLiteral("New version available: %1").arg(m_newestVersion.print(2).toQString()));
        m_outcome = UpdateAvailable;
        emit updateAvailable();
        emit finished(m_outcome);
        return;
    }
    logInformation(QStringLiteral("Software up to date"));
    finish(UpToDate);
}

void MWinUpdateCheckTask::fail(const QString& reason)
{
    m_failureText = reason;
    logInformation(QStringLiteral("Update check failed: %1").arg(reason));
    finish(Failed);
}

void MWinUpdateCheckTask::finish(Outcome outcome)
{
    m_outcome = outcome;
    emit finished(outcome);
}

bool MWinUpdateCheckTask::readUpdateLines(const QStringList& lines, MVersion& version,
                                          QString& webPath, QString& downloadPath)
{
    if (!lines.isEmpty())
        version.parse(CString(lines.at(0).toUtf8().constData()));
    if (lines.size() > 1)
        webPath = lines.at(1);
    if (lines.size() > 2)
        downloadPath = lines.at(2);
    return !version.isNull() &&
           (webPath.size() >= kShortestPath || downloadPath.size() >= kShortestPath);
}

QUrl MWinUpdateCheckTask::downloadUrl() const
{
    if (m_downloadPath.size() >= kShortestPath)
        return m_environment.hosts.downloadAddress(m_downloadPath);
    return m_environment.hosts.webAddress(m_webPath);
}

bool MWinUpdateCheckTask::weeklyCheckDue(int autoCheck, const QDate& lastCheck, const QDate& today,
                                         QString* logLine)
{
    QString line;
    bool due = false;
    if (autoCheck == 0) {
        line = QStringLiteral("Not checking for updates.  Option is off.");
    } else if (!lastCheck.isValid()) {
        line = QStringLiteral("Never checked for updates.  Checking now...");
        due = true;
    } else {
        const qint64 days = lastCheck.daysTo(today);
        due = days >= 7;
        line =
            due ? QStringLiteral("Last checked for updates %1 days ago.  Checking...").arg(days)
                : QStringLiteral("Last checked for updates %1 days ago.  Not checking.").arg(days);
    }
    if (logLine)
        *logLine = line;
    return due;
}
