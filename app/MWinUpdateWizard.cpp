#include "MWinUpdateWizard.h"

#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizardPageCannotConnect.h"
#include "MWinUpdateWizardPageCheck.h"
#include "MWinUpdateWizardPageDownload.h"
#include "MWinUpdateWizardPageSuccess.h"
#include "MWinUpdateWizardPageUpToDate.h"
#include "MWinUpdateWizardPageUpdateAvailable.h"

#include <QAbstractButton>
#include <QTemporaryDir>

MWinUpdateWizard::MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task,
                                   MUpdateEnvironment environment)
    : QWizard(parent), m_environment(std::move(environment)), m_task(task)
{
    setObjectName(QStringLiteral("MWinUpdateWizard"));
    resize(410, 300);
    setWindowTitle(tr("Software Update"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setPage(CheckPage, new MWinUpdateWizardPageCheck(this));
    setPage(UpdateAvailablePage, new MWinUpdateWizardPageUpdateAvailable(this));
    setPage(UpToDatePage, new MWinUpdateWizardPageUpToDate(this));
    setPage(DownloadPage, new MWinUpdateWizardPageDownload(this));
    setPage(CannotConnectPage, new MWinUpdateWizardPageCannotConnect(this));
    setPage(SuccessPage, new MWinUpdateWizardPageSuccess(this));
    int start = CheckPage;
    if (task && task->outcome() == MWinUpdateCheckTask::UpdateAvailable)
        start = m_environment.installerSupported ? DownloadPage : UpdateAvailablePage;
    setStartId(start);
}

MWinUpdateWizard::~MWinUpdateWizard() = default;

MWinUpdateCheckTask* MWinUpdateWizard::task() const
{
    return m_task;
}

void MWinUpdateWizard::setTask(MWinUpdateCheckTask* task)
{
    m_task = task;
}

void MWinUpdateWizard::disableBackButton()
{
    if (QAbstractButton* back = button(QWizard::BackButton))
        back->setEnabled(false);
}

QString MWinUpdateWizard::makeDownloadFolder()
{
    m_downloadFolder = std::make_unique<QTemporaryDir>();
    if (!m_downloadFolder->isValid()) {
        m_downloadFolder.reset();
        return QString();
    }
    return m_downloadFolder->path();
}

void MWinUpdateWizard::acceptInstaller(const QString& path)
{
    // The installer runs after the program has quit, so its folder must outlive the wizard.
    if (m_downloadFolder)
        m_downloadFolder->setAutoRemove(false);
    m_installerPath = path;
}
