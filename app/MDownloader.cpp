#include "MDownloader.h"

#include "NetworkReplies.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>
#include <memory>

MDownloader::MDownloader(QNetworkReply* reply, QWidget* parent)
    : MFixedSizeDialog(parent), m_reply(reply), m_replyInfo(reply, nullptr)
{
    setupForm();
    m_ui.okButton->hide();
    m_ui.progressBar->setRange(0, 0);
    m_ui.status->setText(tr("Connecting..."));
    m_ui.details->clear();
    if (!reply)
        return;
    connect(reply, &QNetworkReply::uploadProgress, this, &MDownloader::replyUploadProgress);
    connect(reply, &QNetworkReply::downloadProgress, this, &MDownloader::replyDownloadProgress);
    connect(reply, &QNetworkReply::errorOccurred, this, &MDownloader::replyError);
#ifndef QT_NO_SSL
    connect(reply, &QNetworkReply::sslErrors, this, &MDownloader::replySslErrors);
#endif
    connect(reply, &QNetworkReply::finished, this, &MDownloader::replyFinished);
}

void MDownloader::setupForm()
{
    setObjectName(QStringLiteral("MDownloader"));
    resize(330, 143);
    setMinimumSize(330, 140);
    setWindowTitle(tr("Downloading..."));
    const auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    auto* layout = named(new QVBoxLayout(this), "verticalLayout");
    m_ui.status = named(new QLabel(tr("Connecting..."), this), "status");
    m_ui.status->setAlignment(Qt::AlignCenter);
    m_ui.progressBar = named(new QProgressBar(this), "progressBar");
    m_ui.progressBar->setTextVisible(false);
    m_ui.progressBar->setValue(24);
    m_ui.details = named(new QLabel(tr("75 KB / 19.9 MB at 1.2 MB/s"), this), "details");
    m_ui.details->setAlignment(Qt::AlignCenter);
    auto* buttons = named(new QHBoxLayout, "horizontalLayout");
    m_ui.cancelButton = named(new QPushButton(tr("Cancel"), this), "cancelButton");
    m_ui.cancelButton->setAutoDefault(false);
    m_ui.okButton = named(new QPushButton(tr("OK"), this), "okButton");
    m_ui.okButton->setAutoDefault(false);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(m_ui.cancelButton);
    buttons->addWidget(m_ui.okButton);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_ui.status);
    layout->addWidget(m_ui.progressBar);
    layout->addWidget(m_ui.details);
    layout->addLayout(buttons);
    QMetaObject::connectSlotsByName(this);
}

void MDownloader::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

qint64 MDownloader::now() const
{
    return m_clock();
}

int MDownloader::exec()
{
    if (!m_clock) {
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        m_clock = [started] { return started->elapsed(); };
    }
    // A reply that ended before the dialog was built sent its finished signal to no one.
    if (m_reply && m_reply->isFinished() && !m_finished)
        replyFinished();
    const qint64 start = now();
    // Wakes the wait below when the show delay has passed with nothing else to process.
    QTimer wake;
    wake.setSingleShot(true);
    if (showDelay > 0)
        wake.start(showDelay);
    while (m_reply && !m_finished) {
        if (showDelay >= 0 && now() - start >= showDelay)
            return QDialog::exec();
        // Network events run; the user's input waits until the dialog shows. The wait blocks
        // until an event comes instead of spinning.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    }
    return result();
}

// The bar takes ints: larger counts are halved together until the total fits.
void MDownloader::showProgress(const QString& status, qint64 bytes, qint64 total)
{
    QString detail = total > 0 ? QStringLiteral("%1 / %2 (%3%)")
                                     .arg(byteSizeText(bytes), byteSizeText(total))
                                     .arg(bytes * 100 / total)
                               : byteSizeText(bytes);
    const QString speed = m_replyInfo.currentSpeedText();
    if (!speed.isEmpty())
        detail += tr(" at ") + speed;
    if (total > 0) {
        while (total > std::numeric_limits<int>::max()) {
            total >>= 1;
            bytes >>= 1;
        }
        m_ui.progressBar->setRange(0, int(total));
        m_ui.progressBar->setValue(int(qBound<qint64>(0, bytes, total)));
    } else {
        m_ui.progressBar->setRange(0, 0);
    }
    m_ui.status->setText(status);
    m_ui.details->setText(detail);
}

void MDownloader::replyUploadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    showProgress(tr("Sending request..."), bytesSent, bytesTotal);
}

void MDownloader::replyDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    showProgress(tr("Downloading..."), bytesReceived, bytesTotal);
}

void MDownloader::replyError(QNetworkReply::NetworkError)
{
    m_ui.status->setText(tr("Error"));
    m_ui.details->setText(m_reply ? m_reply->errorString() : QString());
}

void MDownloader::replySslErrors(const QList<QSslError>& errors)
{
    QStringList texts;
    for (const QSslError& error : errors)
        texts.append(error.errorString());
    m_ui.status->setText(tr("SSL Error"));
    m_ui.details->setText(texts.join(QLatin1Char('\n')));
}

void MDownloader::replyFinished()
{
    m_finished = true;
    m_ui.cancelButton->hide();
    m_ui.okButton->show();
    const QNetworkReply::NetworkError code =
        m_reply ? m_reply->error() : QNetworkReply::UnknownNetworkError;
    if (code != QNetworkReply::NoError) {
        m_ui.status->setText(tr("Error"));
        m_ui.details->setText(networkErrorText(code));
    } else {
        m_ui.status->setText(tr("Done"));
        m_ui.details->clear();
    }
    if (closeWhenDone)
        done(code == QNetworkReply::NoError ? 1 : 0);
}

void MDownloader::on_cancelButton_clicked()
{
    if (m_reply)
        m_reply->abort();
}

void MDownloader::on_okButton_clicked()
{
    done(m_reply && m_reply->error() == QNetworkReply::NoError ? 1 : 0);
}
