#include "MWinUpdateWizardPageDownload.h"

#include "MLogFile.h"
#include "MNetworkRequestHelper.h"
#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizard.h"
#include "NetworkReplies.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkReply>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace {

void logWarning(const char* reason)
{
    if (MLogFile* log = MLogFile::applicationLog())
        log->addFormatted(MLogFile::Warning, "Update download failed: %s", reason);
}

} // namespace

MWinUpdateWizardPageDownload::MWinUpdateWizardPageDownload(QWidget* parent)
    : MWinUpdateWizardPage(parent)
{
    QVBoxLayout* box = setUpForm("MWinUpdateWizardPageDownload", 2);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setValue(24);
    m_progressBar->setTextVisible(false);
    box->addWidget(m_progressBar);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_state = new QLabel(tr("Connecting..."), this);
    m_state->setObjectName(QStringLiteral("state"));
    m_speed = new QLabel(tr("500 KB/s"), this);
    m_speed->setObjectName(QStringLiteral("speed"));
    m_speed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_state);
    row->addWidget(m_speed);
    box->addLayout(row);
    box->addItem(new QSpacerItem(20, 224, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setTitle(tr("Downloading"));
}

MWinUpdateWizardPageDownload::~MWinUpdateWizardPageDownload()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

QString MWinUpdateWizardPageDownload::installerFileName(const QString& path)
{
    static const QRegularExpression plainName(QStringLiteral("\\A[A-Za-z0-9._-]+\\.msi\\z"));
    const QString name = path.section(QLatin1Char('/'), -1);
    return plainName.match(name).hasMatch() ? name : QString();
}

void MWinUpdateWizardPageDownload::initializePage()
{
    m_progressBar->setRange(0, 0);
    m_state->clear();
    m_speed->clear();
    QTimer::singleShot(0, this, &MWinUpdateWizardPageDownload::beginDownload);
}

bool MWinUpdateWizardPageDownload::isComplete() const
{
    if (MWinUpdateWizard* wizard = updateWizard())
        QTimer::singleShot(0, wizard, &MWinUpdateWizard::disableBackButton);
    return false;
}

int MWinUpdateWizardPageDownload::nextId() const
{
    return m_nextId;
}

void MWinUpdateWizardPageDownload::fail(const char* reason)
{
    logWarning(reason);
    m_nextId = MWinUpdateWizard::CannotConnectPage;
    if (MWinUpdateWizard* wizard = updateWizard())
        wizard->next();
}

void MWinUpdateWizardPageDownload::beginDownload()
{
    MWinUpdateWizard* wizard = updateWizard();
    if (!wizard || m_reply || wizard->currentPage() != this)
        return;
    wizard->disableBackButton();
    MWinUpdateCheckTask* task = wizard->task();
    const MUpdateEnvironment& environment = wizard->environment();
    if (!task || !environment.installerSupported) {
        fail("no installer to download on this system");
        return;
    }
    // The name is settled before anything is fetched: the file is stored under it.
    m_fileName = installerFileName(task->webPath());
    if (m_fileName.isEmpty()) {
        fail("the installer's name is not a plain .msi file name");
        return;
    }
    MNetworkRequestHelper request(environment.networkManager());
    request.url = task->downloadUrl();
    // An installer is code the program runs: it never comes over plain HTTP.
    if (!request.useHttps()) {
        fail("HTTPS is not available for the installer");
        return;
    }
    request.userAgent = environment.userAgent(true);
    QNetworkReply* reply = request.get();
    if (!reply) {
        fail("no request could be made");
        return;
    }
    m_reply = reply;
    m_replyInfo = new MNetworkReplyInfo(reply, this);
    connect(wizard, &QWizard::rejected, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::downloadProgress, this,
            &MWinUpdateWizardPageDownload::downloadProgress);
    connect(reply, &QNetworkReply::finished, this, &MWinUpdateWizardPageDownload::downloadFinished);
    connect(reply, &QNetworkReply::metaDataChanged, this,
            &MWinUpdateWizardPageDownload::checkInstallerSize);
    connect(reply, &QNetworkReply::readyRead, this,
            &MWinUpdateWizardPageDownload::checkInstallerSize);
    connect(m_replyInfo, &MNetworkReplyInfo::stateChanged, this,
            &MWinUpdateWizardPageDownload::stateChanged);
}

void MWinUpdateWizardPageDownload::stateChanged(MNetworkReplyInfo::State state)
{
    m_state->setText(MNetworkReplyInfo::stateText(state));
}

void MWinUpdateWizardPageDownload::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // The bar counts in ints: large sizes are halved together until they fit.
    while (bytesTotal > std::numeric_limits<int>::max() ||
           bytesReceived > std::numeric_limits<int>::max()) {
        bytesTotal /= 2;
        bytesReceived /= 2;
    }
    if (bytesTotal < 0) {
        m_progressBar->setRange(0, 0);
    } else {
        m_progressBar->setRange(0, int(bytesTotal));
        m_progressBar->setValue(int(qBound<qint64>(0, bytesReceived, bytesTotal)));
    }
    if (m_replyInfo)
        m_speed->setText(m_replyInfo->currentSpeedText());
}

void MWinUpdateWizardPageDownload::checkInstallerSize()
{
    MWinUpdateWizard* wizard = updateWizard();
    if (!m_reply || !wizard)
        return;
    // The installer is held in memory until it is saved: an answer announcing or bringing more
    // than any installer could be is stopped, and the download fails.
    const qint64 limit = wizard->environment().installerByteLimit;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if ((length.isValid() && length.toLongLong() > limit) || m_reply->bytesAvailable() > limit) {
        logWarning("the installer is larger than any installer of this program");
        m_reply->abort();
    }
}

QString MWinUpdateWizardPageDownload::saveInstaller()
{
    MWinUpdateWizard* wizard = updateWizard();
    const QString folder = wizard->makeDownloadFolder();
    if (folder.isEmpty()) {
        logWarning("no private temporary folder");
        return QString();
    }
    const QString path = QDir(folder).filePath(m_fileName);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        logWarning("the installer cannot be written");
        return QString();
    }
    const QByteArray bytes = m_reply->readAll();
    if (bytes.isEmpty() || file.write(bytes) != bytes.size() || !file.commit()) {
        logWarning("the installer cannot be written");
        return QString();
    }
    // Fails closed: no verifier, no installer.
    if (!wizard->environment().verified(path)) {
        logWarning("the installer's signature or publisher was not accepted");
        QFile::remove(path);
        return QString();
    }
    return path;
}

void MWinUpdateWizardPageDownload::downloadFinished()
{
    MWinUpdateWizard* wizard = updateWizard();
    if (!m_reply || !wizard)
        return;
    m_nextId = MWinUpdateWizard::CannotConnectPage;
    if (replySucceeded(m_reply)) {
        const QString path = saveInstaller();
        if (!path.isEmpty()) {
            wizard->acceptInstaller(path);
            m_nextId = MWinUpdateWizard::SuccessPage;
        }
    }
    m_reply->deleteLater();
    m_reply = nullptr;
    if (wizard->currentPage() == this && wizard->isVisible())
        wizard->next();
}
