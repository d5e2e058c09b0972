#include "MWinUpdateCheckTask.h"

#include "MLogFile.h"
#include "MNetworkRequestHelper.h"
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
        finish(Failed);
        return;
    }
    // The task owns its reply from here on.
    reply->setParent(this);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, &MWinUpdateCheckTask::requestFinished);
}

void MWinUpdateCheckTask::cancel()
{
    if (!m_reply || m_reply->isFinished())
        return;
    m_cancelled = true;
    m_reply->abort();
}

void MWinUpdateCheckTask::requestFinished()
{
    if (m_outcome != NoResult || !m_reply)
        return;
    if (!replySucceeded(m_reply)) {
        finish(m_cancelled ? Cancelled : Failed);
        return;
    }
    if (!readUpdateLines(readReplyLines(m_reply), m_newestVersion, m_webPath, m_downloadPath)) {
        finish(Failed);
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
