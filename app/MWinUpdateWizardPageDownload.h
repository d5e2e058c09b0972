// The update wizard's page that downloads the installer, writes it to a fresh private folder and
// has it verified.
#pragma once

#include "MNetworkReplyInfo.h"
#include "MWinUpdateWizardPage.h"

#include <QPointer>

class MReplyReader;
class QLabel;
class QNetworkReply;
class QProgressBar;

// Never offers Next or Finish: it moves on by itself when the reply ends, to the success page
// only with a verified installer, else to the failure page with the reason set on the wizard. The
// installer comes only over HTTPS, is read under the environment's size cap and idle timeout,
// and keeps only a plain ".msi" file name taken from the last component of the web path.
class MWinUpdateWizardPageDownload : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageDownload(QWidget* parent);
    // A download still running is stopped.
    ~MWinUpdateWizardPageDownload() override;

    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override;

    // The last path component of path when it is a plain installer name, else empty.
    static QString installerFileName(const QString& path);

public slots:
    void beginDownload();
    void stateChanged(MNetworkReplyInfo::State state);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished();

private:
    // Writes the finished reply's bytes and verifies them; the installer's path, or empty with
    // the teacher's reason in *reason.
    QString saveInstaller(QString* reason);
    // Logs why and moves to the failure page, which shows reason.
    void fail(const char* logged, const QString& reason, bool connection = false);

    QProgressBar* m_progressBar = nullptr;
    QLabel* m_state = nullptr;
    QLabel* m_speed = nullptr;
    QPointer<QNetworkReply> m_reply;
    QPointer<MReplyReader> m_reader;
    MNetworkReplyInfo* m_replyInfo = nullptr;
    QString m_fileName;
    // Until the download ends, a failure.
    int m_nextId = 4;
};
