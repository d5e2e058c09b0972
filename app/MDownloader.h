// The small modal progress dialog a caller puts in front of one network reply (the feedback form
// sends its message behind it).
#pragma once

#include "MFixedSizeDialog.h"
#include "MNetworkReplyInfo.h"

#include <QNetworkReply>
#include <QPointer>
#include <QSslError>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

// Shows the reply's phase, sizes, speed and outcome. It waits for the reply first and shows
// itself only after the show delay (never when it is negative), so a quick answer passes without
// a flash of a window. Neither the reply nor TLS errors are ever overridden here: a failed
// handshake ends the reply. The caller owns the dialog; the reply stays the manager's.
class MDownloader : public MFixedSizeDialog
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>;

    MDownloader(QNetworkReply* reply, QWidget* parent);

    // 1 when the reply ended without an error (and the dialog closed itself, or OK was pressed).
    int exec() override;

    // Milliseconds for exec's show delay; the running clock unless a test sets its own.
    void setClock(Clock clock);
    MNetworkReplyInfo& replyInfo() { return m_replyInfo; }

    bool closeWhenDone = true;
    int showDelay = 0;

public slots:
    void replyUploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void replyDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void replyError(QNetworkReply::NetworkError code);
    void replySslErrors(const QList<QSslError>& errors);
    void replyFinished();
    void on_cancelButton_clicked();
    void on_okButton_clicked();

private:
    void setupForm();
    void showProgress(const QString& status, qint64 bytes, qint64 total);
    qint64 now() const;

    struct Form
    {
        QLabel* status = nullptr;
        QProgressBar* progressBar = nullptr;
        QLabel* details = nullptr;
        QPushButton* cancelButton = nullptr;
        QPushButton* okButton = nullptr;
    } m_ui;
    QPointer<QNetworkReply> m_reply;
    bool m_finished = false;
    // Declared after the reply so it connects to the reply's signals before the dialog does.
    MNetworkReplyInfo m_replyInfo;
    Clock m_clock;
};
