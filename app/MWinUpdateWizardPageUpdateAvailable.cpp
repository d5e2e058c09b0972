#include "MWinUpdateWizardPageUpdateAvailable.h"

#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizard.h"
#include "UpdateNoticeRows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

MWinUpdateWizardPageUpdateAvailable::MWinUpdateWizardPageUpdateAvailable(QWidget* parent)
    : MWinUpdateWizardPage(parent)
{
    QVBoxLayout* box = setUpForm("MWinUpdateWizardPageUpdateAvailable", 24);
    m_newVersion = addNewVersionRow(this, box, tr("Version 2.50 is now available."), tr("Details"));
    m_currentVersion = new QLabel(tr("You are using version 1.56."), this);
    m_currentVersion->setObjectName(QStringLiteral("currentVersion"));
    box->addWidget(m_currentVersion);
    box->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setTitle(tr("Update Available"));
    QMetaObject::connectSlotsByName(this);
}

bool MWinUpdateWizardPageUpdateAvailable::downloadsHere() const
{
    MWinUpdateWizard* wizard = updateWizard();
    return wizard && wizard->environment().installerSupported;
}

void MWinUpdateWizardPageUpdateAvailable::initializePage()
{
    MWinUpdateWizard* wizard = updateWizard();
    if (!wizard)
        return;
    if (MWinUpdateCheckTask* task = wizard->task())
        m_newVersion->setText(
            tr("Version %1 is now available.").arg(task->newestVersion().print(2).toQString()));
    m_currentVersion->setText(tr("You are using version %1.")
                                  .arg(wizard->environment().runningVersion.print(2).toQString()));
    setButtonText(downloadsHere() ? QWizard::NextButton : QWizard::FinishButton, tr("Download"));
    postDisableBack();
}

int MWinUpdateWizardPageUpdateAvailable::nextId() const
{
    return downloadsHere() ? MWinUpdateWizard::DownloadPage : -1;
}

bool MWinUpdateWizardPageUpdateAvailable::validatePage()
{
    // Without an installer to run here, the update comes from the web page in the browser.
    if (!downloadsHere())
        on_details_linkActivated(QString());
    return true;
}

void MWinUpdateWizardPageUpdateAvailable::on_details_linkActivated(const QString&)
{
    MWinUpdateWizard* wizard = updateWizard();
    if (wizard && wizard->environment().openUrl)
        wizard->environment().openUrl(wizard->environment().updatePage);
}

void MWinUpdateWizardPageUpdateAvailable::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    postDisableBack();
}
