// One check of the maker's update information file for a newer version of the program.
#pragma once

#include "MUpdateEnvironment.h"
#include "MVersion.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class MReplyReader;
class QNetworkReply;

// Used for one check: the outcome moves from NoResult to exactly one other value and finished is
// emitted once. The file's first line names the newest version, the second the installer's path
// on the web host, the third its path on the download host; a file is usable when its version is
// not 0.0.0.0 and one of the paths has five characters or more. Only a usable answer stores the
// day of the check. The answer is read as it arrives under the environment's size cap and idle
// timeout; past either the request is aborted and the check fails, with the reason kept for the
// wizard's failure page. GUI thread only.
class MWinUpdateCheckTask : public QObject
{
    Q_OBJECT

public:
    enum Outcome
    {
        NoResult = 0,
        UpdateAvailable = 1,
        UpToDate = 2,
        Cancelled = 3,
        Failed = 4
    };
    Q_ENUM(Outcome)

    explicit MWinUpdateCheckTask(
        QObject* parent, MUpdateEnvironment environment = MUpdateEnvironment::application());
    ~MWinUpdateCheckTask() override;

    void start();

    // The installer's address on the download host when its path is usable, else on the web
    // host; plain http until the caller applies MNetworkRequestHelper::useHttps.
    QUrl downloadUrl() const;

    Outcome outcome() const { return m_outcome; }
    const MVersion& newestVersion() const { return m_newestVersion; }
    const QString& webPath() const { return m_webPath; }
    const QString& downloadPath() const { return m_downloadPath; }
    const MUpdateEnvironment& environment() const { return m_environment; }
    // Why a failed check failed, as a short phrase ("Host not found", "Answer too large", ...);
    // empty unless the outcome is Failed.
    QString failureText() const { return m_failureText; }
    // Whether the failure lay in reaching the web host at all (MReplyReader::connectionFailed).
    bool connectionFailed() const { return m_connectionFailed; }

    // Reads the lines of an update information file into the version and the paths (each
    // left as it was when its line is missing); true when the result is usable.
    static bool readUpdateLines(const QStringList& lines, MVersion& version, QString& webPath,
                                QString& downloadPath);

    // The start-up rule: whether a weekly check is due, with the line to log. Off when
    // autoCheck is 0; due when never checked or seven days or more have passed; a day in the
    // future counts as recent.
    static bool weeklyCheckDue(int autoCheck, const QDate& lastCheck, const QDate& today,
                               QString* logLine);

signals:
    void updateAvailable();
    void finished(MWinUpdateCheckTask::Outcome outcome);

public slots:
    void cancel();
    void requestFinished();

private:
    void finish(Outcome outcome);
    void fail(const QString& reason);

    MUpdateEnvironment m_environment;
    QPointer<QNetworkReply> m_reply;
    QPointer<MReplyReader> m_reader;
    QString m_failureText;
    bool m_connectionFailed = false;
    bool m_cancelled = false;
    Outcome m_outcome = NoResult;
    MVersion m_newestVersion;
    QString m_webPath;
    QString m_downloadPath;
};
