// The window's side of the update check: the weekly check at start-up, the notice it leads to,
// "Check for updates..." and the hand-off of a downloaded installer.
#include "MainWindow.h"

#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "MApplicationRecord.h"
#include "MDocument.h"
#include "MPreferences.h"
#include "MPrompter.h"
#include "MUpdateEnvironment.h"
#include "MWinUpdateAvailableDlg.h"
#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizard.h"

namespace {

void logInformation(const QString& line)
{
    applicationRecord().m_logFile.add(MLogFile::Information, CString(line.toUtf8().constData()),
                                      true);
}

} // namespace

void MainWindow::setUpdateEnvironmentSource(UpdateEnvironmentSource source)
{
    m_updateEnvironmentSource = std::move(source);
}

MUpdateEnvironment MainWindow::updateEnvironment() const
{
    return m_updateEnvironmentSource ? m_updateEnvironmentSource()
                                     : MUpdateEnvironment::application();
}

void MainWindow::startUpdateCheck()
{
    if (m_updateCheckStarted)
        return;
    MUpdateEnvironment environment = updateEnvironment();
    const MPreferences& preferences = applicationPreferences();
    QString line;
    const bool due = MWinUpdateCheckTask::weeklyCheckDue(preferences.autoCheckForUpdates,
                                                         preferences.lastUpdateCheck,
                                                         environment.currentDate(), &line);
    logInformation(line);
    if (!due)
        return;
    m_updateCheckStarted = true;
    m_updateCheckTask = new MWinUpdateCheckTask(this, std::move(environment));
    connect(m_updateCheckTask, &MWinUpdateCheckTask::updateAvailable, this,
            &MainWindow::updateAvailable);
    m_updateCheckTask->start();
}

void MainWindow::updateAvailable()
{
    if (!m_updateCheckTask)
        return;
    const MUpdateEnvironment environment = updateEnvironment();
    bool accepted = false;
    {
        MWinUpdateAvailableDlg notice(this, environment);
        notice.setNewVersion(m_updateCheckTask->newestVersion().print(2).toQString());
        accepted = MPrompter::current()->runDialog(&notice);
    }
    if (!accepted)
        return;
    MWinUpdateWizard wizard(this, m_updateCheckTask, environment);
    if (MPrompter::current()->runDialog(&wizard) && !wizard.installerPath().isEmpty())
        closeAndRunInstaller(wizard.installerPath());
}

void MainWindow::on_actionCheckForUpdates_triggered()
{
    MWinUpdateWizard wizard(this, nullptr, updateEnvironment());
    if (MPrompter::current()->runDialog(&wizard) && !wizard.installerPath().isEmpty())
        closeAndRunInstaller(wizard.installerPath());
}

void MainWindow::closeAndRunInstaller(const QString& installerPath)
{
    const MUpdateEnvironment environment = updateEnvironment();
    if (!environment.installerSupported || !environment.verified(installerPath)) {
        applicationRecord().m_logFile.add(
            MLogFile::Warning, CString("The downloaded update failed verification"), true);
        MPrompter::current()->message(
            this, QMessageBox::Warning, tr("Software Update"),
            tr("The downloaded update failed verification and was not installed."), QMessageBox::Ok,
            QMessageBox::Ok);
        return;
    }
    if (!maybeSave())
        return;
    logInformation(QStringLiteral("Starting installer for new version and quitting"));
    QString path = installerPath;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // The path is an argument of its own, never spliced into a command line.
    if (!environment.launch ||
        !environment.launch(QStringLiteral("msiexec"), {QStringLiteral("/i"), path})) {
        applicationRecord().m_logFile.add(MLogFile::Warning,
                                          CString("The installer could not be started"), true);
        return;
    }
    // Emptied only once the installer runs, so a failed start leaves the assignment on screen.
    document().resetFromPreferences();
    setWindowModified(false);
    m_askOnClose = false;
    close();
}
