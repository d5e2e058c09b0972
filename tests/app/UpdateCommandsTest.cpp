// The window's update commands: the weekly check at start-up, the notice and wizard it leads to,
// and the hand-off of a verified installer to the Windows Installer.
#include "MWinUpdateAvailableDlg.h"
#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizard.h"
#include "MainWindowShellSupport.h"
#include "UpdateTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

struct UpdateShell : ShellWindow
{
    UpdateShell()
    {
        // The attempt is recorded before the result is returned, so a launch that fails still
        // appears in the list.
        setup.environment.launch = [this](const QString& program, const QStringList& arguments) {
            launches.append(QStringList{program} + arguments);
            return launchWorks;
        };
        // The path is ignored, so the installers named in these tests need not exist on disk.
        setup.environment.verifyInstaller = [this](const QString&) { return signatureGood; };
        // The environment is copied out at each call, so a test can still change setup.environment
        // after the shell is built and before it gives the command.
        window->setUpdateEnvironmentSource([this] { return setup.environment; });
        setup.serveText(QStringLiteral("/updates/VYT.txt"),
                        "2.60\n/dl/OndrelSetup.msi\n/files/OndrelSetup.msi\n");
    }

    UpdatePeer setup;
    QList<QStringList> launches;
    bool launchWorks = true;
    bool signatureGood = true;
};

} // namespace

TEST(UpdateCommands, WeeklyCheckAtStartUp)
{
    const QDate today(2026, 12, 18);
    // With today at 18 December, a last check on the 12th is six days old and too recent, while
    // one on the 11th is seven days old and due. A null date counts as never checked. A date in
    // the future starts no check, and the option at 0 stops even a check that was never made.
    const struct
    {
        const char* name;
        int autoCheck;
        QDate last;
        bool checks;
    } cases[] = {
        {"never checked", 1, QDate(), true},
        {"six days ago", 1, today.addDays(-6), false},
        {"seven days ago", 1, today.addDays(-7), true},
        {"tomorrow", 1, today.addDays(1), false},
        {"option off", 0, QDate(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateShell shell;
        shell.setup.today = today;
        applicationPreferences().autoCheckForUpdates = c.autoCheck;
        applicationPreferences().lastUpdateCheck = c.last;
        // The checks that run do find 2.60 against the running 2.52, so a notice comes up; false
        // cancels it and no wizard follows.
        shell.prompter.dialogHandler = [](QDialog*) { return false; };
        shell.window->startUpdateCheck();
        EXPECT_EQ(shell.window->updateCheckStarted(), c.checks);
        // This has to be fatal, because the spy below needs the task to exist.
        ASSERT_EQ(shell.window->updateCheckTask() != nullptr, c.checks);
        if (!c.checks) {
            EXPECT_TRUE(shell.setup.manager.requested.isEmpty());
            continue;
        }
        // The spy is attached after the check has started. This works because the answer arrives
        // through the event loop, which runs again only in the wait.
        QSignalSpy finished(shell.window->updateCheckTask(), &MWinUpdateCheckTask::finished);
        ASSERT_TRUE(waitForSignal(finished));
        EXPECT_EQ(shell.window->updateCheckTask()->outcome(), MWinUpdateCheckTask::UpdateAvailable);
        EXPECT_EQ(shell.setup.storedDays, QList<QDate>{today});
        // Once per run.
        shell.window->startUpdateCheck();
        EXPECT_EQ(shell.setup.manager.requested.size(), 1);
    }
}

// The notice runs first; after "Update Now" the wizard starts on the download with the weekly
// check's result. A ticked box stops later weekly checks either way.
TEST(UpdateCommands, UpdateFoundShowsTheNoticeThenTheWizard)
{
    for (bool updateNow : {false, true}) {
        SCOPED_TRACE(updateNow ? "update now" : "cancel");
        UpdateShell shell;
        applicationPreferences().autoCheckForUpdates = 1;
        // A null date makes the check due whatever day the environment gives.
        applicationPreferences().lastUpdateCheck = QDate();
        QStringList shown;
        // Stays at -1 if no wizard is ever opened, which is what the cancelled pass expects.
        int wizardStart = -1;
        shell.prompter.dialogHandler = [&](QDialog* dialog) {
            shown.append(dialog->objectName());
            if (dialog->objectName() == "MWinUpdateAvailableDlg") {
                EXPECT_EQ(dialog->findChild<QLabel*>("newVersion")->text(),
                          "Version 2.60 is now available.");
                // The box is ticked in both passes, so the option must end at 0 after "Update Now"
                // and after a cancel.
                dialog->findChild<QCheckBox*>("stopAutoChecks")->setChecked(true);
                return updateNow;
            }
            if (auto* wizard = qobject_cast<MWinUpdateWizard*>(dialog))
                wizardStart = wizard->startId();
            return false;
        };
        shell.window->startUpdateCheck();
        QSignalSpy finished(shell.window->updateCheckTask(), &MWinUpdateCheckTask::finished);
        ASSERT_TRUE(waitForSignal(finished));
        // Both dialogs are expected to be over when the wait returns, so the list is compared
        // without waiting again. The order of the names matters too.
        const QStringList expected = updateNow
                                         ? QStringList{"MWinUpdateAvailableDlg", "MWinUpdateWizard"}
                                         : QStringList{"MWinUpdateAvailableDlg"};
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(wizardStart, updateNow ? int(MWinUpdateWizard::DownloadPage) : -1);
        EXPECT_EQ(applicationPreferences().autoCheckForUpdates, 0);
        EXPECT_TRUE(shell.launches.isEmpty());
    }
}

TEST(UpdateCommands, CheckForUpdatesRunsTheWizardWhateverTheOption)
{
    for (int autoCheck : {0, 1}) {
        SCOPED_TRACE(autoCheck ? "weekly checks on" : "weekly checks off");
        UpdateShell shell;
        applicationPreferences().autoCheckForUpdates = autoCheck;
        EXPECT_TRUE(shell.window->form().actionCheckForUpdates->isVisible());
        int wizardStart = -1;
        // True stands for an accepted wizard, though none of its pages has run and it holds no
        // installer path. Acceptance alone must therefore not lead to a launch.
        shell.prompter.dialogHandler = [&](QDialog* dialog) {
            if (auto* wizard = qobject_cast<MWinUpdateWizard*>(dialog))
                wizardStart = wizard->startId();
            return true;
        };
        shell.window->form().actionCheckForUpdates->trigger();
        EXPECT_EQ(wizardStart, int(MWinUpdateWizard::CheckPage));
        // Accepted without an installer: nothing is started, and the option stays as it was.
        EXPECT_TRUE(shell.launches.isEmpty());
        EXPECT_EQ(applicationPreferences().autoCheckForUpdates, autoCheck);
    }
}

TEST(UpdateCommands, InstallerHandOff)
{
    // The blanks and quotation marks must reach the installer program unchanged, inside one list
    // element. Only the slashes are expected to become backslashes.
    const QString path = QStringLiteral("C:/Users/Mrs \"Q\" Smith/Temp/OndrelSetup.msi");
    // "started" means that a launch was tried, "closed" that the window went away. They differ
    // when the launch fails: the attempt is recorded, but the window stays open.
    const struct
    {
        const char* name;
        bool signatureGood;
        bool supported;
        bool launchWorks;
        bool started;
        bool closed;
    } cases[] = {
        {"verified", true, true, true, true, true},
        {"bad signature", false, true, true, false, false},
        {"no installers here", true, false, true, false, false},
        {"launch fails", true, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateShell shell;
        shell.signatureGood = c.signatureGood;
        shell.launchWorks = c.launchWorks;
        shell.setup.environment.installerSupported = c.supported;
        // One set gives the document something unsaved, so that closing has to ask.
        shell.addSets(1);
        shell.window->show();
        // "No": the assignment is not saved, and the installer may go ahead.
        shell.prompter.answers = {QMessageBox::No};
        shell.window->closeAndRunInstaller(path);
        const QList<QStringList> expected =
            c.started ? QList<QStringList>{{"msiexec", "/i",
                                            "C:\\Users\\Mrs \"Q\" Smith\\Temp\\OndrelSetup.msi"}}
                      : QList<QStringList>{};
        EXPECT_EQ(shell.launches, expected);
        EXPECT_EQ(shell.window->isVisible(), !c.closed);
        // After a failed launch the set must still be there although the question was answered
        // "No". The document may be given up only once the installer has started.
        EXPECT_EQ(applicationDocument().sets().count(), c.closed ? 0 : 1);
        if (!c.signatureGood || !c.supported) {
            // value(0) gives an empty string if no text was recorded, so a missing message fails
            // the comparison instead of reading past the end of the list.
            EXPECT_EQ(shell.prompter.texts.value(0),
                      "The downloaded update failed verification and was not installed.");
        }
    }
}

// Signature, support and launch are all good here, so the cancelled question is the only thing
// that can stop the hand-off. Nothing may be launched before that question is answered.
TEST(UpdateCommands, CancelledSaveQuestionKeepsTheProgramOpen)
{
    UpdateShell shell;
    shell.addSets(1);
    shell.window->show();
    shell.prompter.answers = {QMessageBox::Cancel};
    shell.window->closeAndRunInstaller(QStringLiteral("/tmp/OndrelSetup.msi"));
    EXPECT_TRUE(shell.launches.isEmpty());
    EXPECT_TRUE(shell.window->isVisible());
    EXPECT_EQ(applicationDocument().sets().count(), 1);
}
