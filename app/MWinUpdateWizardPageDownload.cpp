#include "MWinUpdateWizardPageDownload.h"

#include "MLogFile.h"
#include "MNetworkRequestHelper.h"
#include "MReplyReader.h"
#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizard.h"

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
    delete m_reader.data();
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

void MWinUpdateWizardPageDownload::fail(const char* logged, const QString& reason, bool connection)
{
    logWarning(logged);
    m_nextId = MWinUpdateWizard::CannotConnectPage;
    if (MWinUpdateWizard* wizard = updateWizard()) {
        wizard->setFailure({true, connection, reason});
        wizard->next();
    }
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
        fail("no installer to download on this system",
             tr("this computer takes its updates from the web page"));
        return;
    }
    // The name is settled before anything is fetched: the file is stored under it.
    m_fileName = installerFileName(task->webPath());
    if (m_fileName.isEmpty()) {
        fail("the installer's name is not a plain .msi file name",
             tr("the update information names no usable installer"));
        return;
    }
    MNetworkRequestHelper request(environment.networkManager());
    request.url = task->downloadUrl();
    // An installer is code the program runs: it never comes over plain HTTP.
    if (!request.useHttps()) {
        fail("HTTPS is not available for the installer", tr("no secure connection is available"));
        return;
    }
    request.userAgent = environment.userAgent(true);
    QNetworkReply* reply = request.get();
    if (!reply) {
        fail("no request could be made", tr("no address to download from"));
        return;
    }
    m_reply = reply;
    m_replyInfo = new MNetworkReplyInfo(reply, this);
    // The installer is held in memory until it is saved: an answer announcing or bringing more
    // than any installer could be is stopped.
    m_reader = new MReplyReader(reply, environment.installerByteLimit, this);
    m_reader->setIdleTimeout(environment.idleTimeoutMs);
    connect(wizard, &QWizard::rejected, m_reader, &MReplyReader::cancel);
    connect(reply, &QNetworkReply::downloadProgress, this,
            &MWinUpdateWizardPageDownload::downloadProgress);
    connect(m_reader, &MReplyReader::finished, this,
            &MWinUpdateWizardPageDownload::downloadFinished);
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

QString MWinUpdateWizardPageDownload::saveInstaller(QString* reason)
{
    MWinUpdateWizard* wizard = updateWizard();
    *reason = tr("the installer could not be saved");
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
    const QByteArray bytes = m_reader->takeBody();
    if (bytes.isEmpty() || file.write(bytes) != bytes.size() || !file.commit()) {
        logWarning("the installer cannot be written");
        return QString();
    }
    // Fails closed: no verifier, no installer.
    if (!wizard->environment().verified(path)) {
        logWarning("the installer's signature or publisher was not accepted");
        *reason = tr("the installer's signature was not accepted");
        QFile::remove(path);
        return QString();
    }
    return path;
}

void MWinUpdateWizardPageDownload::downloadFinished()
{
    MWinUpdateWizard* wizard = updateWizard();
    if (!m_reply || !m_reader || !wizard)
        return;
    m_nextId = MWinUpdateWizard::CannotConnectPage;
    MWinUpdateWizard::Failure failure{true, m_reader->connectionFailed(), m_reader->failureText()};
    if (m_reader->succeeded()) {
        const QString path = saveInstaller(&failure.reason);
        if (!path.isEmpty()) {
            wizard->acceptInstaller(path);
            m_nextId = MWinUpdateWizard::SuccessPage;
        }
    } else {
        logWarning(failure.reason.toUtf8().constData());
    }
    if (m_nextId == MWinUpdateWizard::CannotConnectPage)
        wizard->setFailure(failure);
    m_reply->deleteLater();
    m_reply = nullptr;
    if (wizard->currentPage() == this && wizard->isVisible())
        wizard->next();
}
