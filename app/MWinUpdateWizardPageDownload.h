// The update wizard's page that downloads the installer, writes it to a fresh private folder and
// has it verified.
#pragma once

#include "MNetworkReplyInfo.h"
#include "MWinUpdateWizardPage.h"

#include <QPointer>

class QLabel;
class QNetworkReply;
class QProgressBar;

// Never offers Next or Finish: it moves on by itself when the reply ends, to the success page
// only with a verified installer. The installer comes only over HTTPS and keeps only a plain
// ".msi" file name taken from the last component of the web path.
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
    void checkInstallerSize();

private:
    // Writes the finished reply's bytes and verifies them; the installer's path, or empty.
    QString saveInstaller();
    void fail(const char* reason);

    QProgressBar* m_progressBar = nullptr;
    QLabel* m_state = nullptr;
    QLabel* m_speed = nullptr;
    QPointer<QNetworkReply> m_reply;
    MNetworkReplyInfo* m_replyInfo = nullptr;
    QString m_fileName;
    // Until the download ends, a failure.
    int m_nextId = 4;
};
