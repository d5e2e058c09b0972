#include "MWinUpdateWizardPageCheck.h"

#include "MWinUpdateWizard.h"

#include <QProgressBar>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

MWinUpdateWizardPageCheck::MWinUpdateWizardPageCheck(QWidget* parent) : MWinUpdateWizardPage(parent)
{
    QVBoxLayout* box = setUpForm("MWinUpdateWizardPageCheck", -1);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setMaximum(0);
    m_progressBar->setValue(-1);
    m_progressBar->setTextVisible(false);
    box->addWidget(m_progressBar);
    box->addItem(new QSpacerItem(20, 237, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setTitle(tr("Checking for updates"));
}

void MWinUpdateWizardPageCheck::initializePage()
{
    MWinUpdateWizard* wizard = updateWizard();
    if (!wizard || m_task)
        return;
    m_task = new MWinUpdateCheckTask(this, wizard->environment());
    connect(m_task, &MWinUpdateCheckTask::finished, this, &MWinUpdateWizardPageCheck::taskFinished);
    connect(wizard, &QWizard::rejected, m_task, &MWinUpdateCheckTask::cancel);
    QTimer::singleShot(0, this, &MWinUpdateWizardPageCheck::beginTask);
}

void MWinUpdateWizardPageCheck::beginTask()
{
    if (m_task)
        m_task->start();
}

bool MWinUpdateWizardPageCheck::isComplete() const
{
    return m_task && m_task->outcome() != MWinUpdateCheckTask::NoResult;
}

int MWinUpdateWizardPageCheck::nextId() const
{
    return m_nextId;
}

void MWinUpdateWizardPageCheck::taskFinished(MWinUpdateCheckTask::Outcome outcome)
{
    MWinUpdateWizard* wizard = updateWizard();
    switch (outcome) {
    case MWinUpdateCheckTask::UpdateAvailable:
        m_nextId = MWinUpdateWizard::UpdateAvailablePage;
        break;
    case MWinUpdateCheckTask::UpToDate:
        m_nextId = MWinUpdateWizard::UpToDatePage;
        break;
    default:
        m_nextId = MWinUpdateWizard::CannotConnectPage;
        if (wizard && m_task)
            wizard->setFailure({false, m_task->connectionFailed(), m_task->failureText()});
        break;
    }
    emit completeChanged();
    if (wizard)
        wizard->setTask(m_task);
    // A cancelled check ends with the rejected wizard: there is no page to move to.
    if (!wizard || outcome == MWinUpdateCheckTask::Cancelled || wizard->currentPage() != this)
        return;
    wizard->next();
}
