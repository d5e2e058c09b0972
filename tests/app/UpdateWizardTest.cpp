// The "Software Update" wizard walked page by page against the loopback peer with a fake
// verifier, and the update notice.
#include "ApplicationPreferences.h"
#include "MPreferences.h"
#include "MWinUpdateAvailableDlg.h"
#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizard.h"
#include "MWinUpdateWizardPageDownload.h"
#include "MainWindowTestSupport.h"
#include "UpdateTestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Walks the update wizard through its pages and checks what it shows, what it requests and what it
// leaves on disk. WizardSetup serves the update file at once but holds the installer back, so a
// test can look at the download page before it lets the pieces go. The helpers wait for a page and
// read the labels and buttons of the one that is current. Most tests therefore set up the peer,
// build and show the wizard, wait for a page, act, and then check the result, the installer path
// and the paths the verifier saw. The last tests check file names, the notice and the progress bar
// directly.
const QByteArray kUpdateFile = "2.60\n/dl/OndrelSetup.msi\n/files/OndrelSetup.msi\n";
// Joined, the pieces make the 19 bytes "MSI-installer bytes". The empty one checks that a step
// without data neither ends nor spoils the download.
const QList<QByteArray> kInstallerChunks = {"MSI-", "", "installer ", "bytes"};

// The peer with the update file, an installer held for the test to release chunk by chunk, and
// a verifier that records what it saw and says what the test wants.
struct WizardSetup : UpdatePeer
{
    explicit WizardSetup(const QByteArray& updateFile = kUpdateFile)
    {
        serveText(QStringLiteral("/updates/VYT.txt"), updateFile);
        LoopbackHttpPeer::Answer installer;
        installer.held = true;
        installer.chunks = kInstallerChunks;
        peer.serve(QStringLiteral("/files/OndrelSetup.msi"), installer);
        // The file is read during the call, because a refused installer is gone by the time the
        // test could look. "?" marks a file that could not be opened and so keeps it apart from an
        // empty one.
        environment.verifyInstaller = [this](const QString& path) {
            QFile file(path);
            verifiedBytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
            verifiedPaths.append(path);
            return signatureGood;
        };
    }

    // Sends every chunk of the held installer, letting the client read between them.
    void releaseInstaller()
    {
        // The request may have arrived before this call or may still be on its way. The spy exists
        // before the list is searched, and the wait is skipped if the request is already there.
        QSignalSpy received(&peer, &LoopbackHttpPeer::requestReceived);
        bool waiting = false;
        for (const auto& request : peer.requests())
            waiting = waiting || request.target == "/files/OndrelSetup.msi";
        // A fatal failure leaves only this helper; the calling test runs on.
        ASSERT_TRUE(waiting || received.wait(10000));
        while (peer.sendNextChunk())
            QCoreApplication::processEvents();
    }

    bool signatureGood = true;
    QByteArray verifiedBytes;
    QStringList verifiedPaths;
};

// Returns at once if the page is already current, and otherwise lets the wizard pass through other
// pages on the way. Each page change gets ten seconds of its own, so a wizard that stops on
// another page ends in false.
bool waitForPage(QWizard& wizard, int id)
{
    QSignalSpy changed(&wizard, &QWizard::currentIdChanged);
    while (wizard.currentId() != id)
        if (!changed.wait(10000))
            return false;
    // Handles what is still queued after the page change, before the caller looks at labels and
    // buttons.
    QCoreApplication::processEvents();
    return true;
}

// Searches the current page only, because several pages use the same label names. A missing label
// gives a text such as "<no reason>", which fails a comparison readably instead of following a
// null pointer.
QString labelText(QWizard& wizard, const char* name)
{
    QLabel* label = wizard.currentPage()->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Qt counts a widget as visible only if its parents are shown too, so the wizard must have been
// shown first. A missing label also gives false.
bool labelVisible(QWizard& wizard, const char* name)
{
    QLabel* label = wizard.currentPage()->findChild<QLabel*>(QLatin1String(name));
    return label && label->isVisible();
}

// False if the button is either hidden or disabled; each of the two keeps the user from going
// back.
bool backEnabled(QWizard& wizard)
{
    return wizard.button(QWizard::BackButton)->isEnabled() &&
           wizard.button(QWizard::BackButton)->isVisible();
}

// Lists the paths in the order the peer holds its requests, so a comparison with a whole list also
// proves that nothing else was fetched.
QList<QByteArray> peerTargets(const LoopbackHttpPeer& peer)
{
    QList<QByteArray> targets;
    for (const auto& request : peer.requests())
        targets.append(request.target);
    return targets;
}

} // namespace

TEST(UpdateWizard, FromCheckToVerifiedInstaller)
{
    WizardSetup setup;
    // Without a check passed in, the wizard starts on the check page and makes a task of its own,
    // which task() hands out below.
    MWinUpdateWizard wizard(nullptr, nullptr, setup.environment);
    EXPECT_EQ(wizard.windowTitle(), "Software Update");
    wizard.show();
    EXPECT_EQ(wizard.currentId(), MWinUpdateWizard::CheckPage);
    EXPECT_EQ(wizard.currentPage()->title(), "Checking for updates");

    ASSERT_TRUE(waitForPage(wizard, MWinUpdateWizard::UpdateAvailablePage));
    EXPECT_EQ(wizard.currentPage()->title(), "Update Available");
    EXPECT_EQ(labelText(wizard, "newVersion"), "Version 2.60 is now available.");
    EXPECT_EQ(labelText(wizard, "currentVersion"), "You are using version 2.52.");
    EXPECT_EQ(wizard.button(QWizard::NextButton)->text(), "Download");
    EXPECT_FALSE(backEnabled(wizard));
    ASSERT_NE(wizard.task(), nullptr);
    EXPECT_EQ(wizard.task()->outcome(), MWinUpdateCheckTask::UpdateAvailable);

    // Entering the page starts the download. The peer holds the installer back, so "Downloading"
    // is still the current page when its title is read.
    wizard.next();
    EXPECT_EQ(wizard.currentPage()->title(), "Downloading");
    setup.releaseInstaller();
    ASSERT_TRUE(waitForPage(wizard, MWinUpdateWizard::SuccessPage));
    EXPECT_EQ(wizard.currentPage()->title(), "Ready to Install");
    EXPECT_EQ(wizard.button(QWizard::FinishButton)->text(), "Quit && Install Update");
    EXPECT_FALSE(backEnabled(wizard));

    // The download host's copy was fetched over https and stored under the web path's name.
    ASSERT_EQ(setup.manager.requested.size(), 2);
    const QNetworkRequest& download = setup.manager.requested.at(1);
    EXPECT_EQ(download.url().toString(),
              QStringLiteral("https://localhost:%1/files/OndrelSetup.msi").arg(setup.peer.port()));
    EXPECT_EQ(download.header(QNetworkRequest::UserAgentHeader).toString(),
              "Updater downloading for Ondrel Geometry (Full v2.52 Test OS)");
    // The verifier must find the complete file on disk, with all pieces joined, before the success
    // page appears.
    EXPECT_EQ(setup.verifiedBytes, "MSI-installer bytes");
    ASSERT_EQ(setup.verifiedPaths.size(), 1);
    EXPECT_EQ(wizard.installerPath(), setup.verifiedPaths.first());
    EXPECT_EQ(QFileInfo(wizard.installerPath()).fileName(), "OndrelSetup.msi");

    wizard.button(QWizard::FinishButton)->click();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    // An accepted wizard leaves the installer in place for its caller, so the test has to clear it
    // away. rmdir removes only an empty directory and so cannot take other files with it.
    const QString path = wizard.installerPath();
    QFile::remove(path);
    QDir().rmdir(QFileInfo(path).path());
}

TEST(UpdateWizard, StartPageFollowsTheGivenCheck)
{
    WizardSetup setup;
    // Owns both tasks. The wizards below only borrow them: the found task serves two cases and
    // must outlive the first of the two wizards.
    QObject owner;
    auto* found = new MWinUpdateCheckTask(&owner, setup.environment);
    QSignalSpy finished(found, &MWinUpdateCheckTask::finished);
    found->start();
    ASSERT_TRUE(waitForSignal(finished));
    ASSERT_EQ(found->outcome(), MWinUpdateCheckTask::UpdateAvailable);
    auto* unstarted = new MWinUpdateCheckTask(&owner, setup.environment);

    // Only a check that found an update lets the wizard skip its check page. Where installers are
    // supported it goes straight to the download; elsewhere it stops at the page that announces
    // the update.
    const struct
    {
        const char* name;
        MWinUpdateCheckTask* task;
        bool installerSupported;
        int start;
    } cases[] = {
        {"no check", nullptr, true, MWinUpdateWizard::CheckPage},
        {"check without result", unstarted, true, MWinUpdateWizard::CheckPage},
        {"update found", found, true, MWinUpdateWizard::DownloadPage},
        {"update found, no installers here", found, false, MWinUpdateWizard::UpdateAvailablePage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes a copy, so the environment the tasks were made with stays as it is.
        MUpdateEnvironment environment = setup.environment;
        environment.installerSupported = c.installerSupported;
        MWinUpdateWizard wizard(nullptr, c.task, environment);
        EXPECT_EQ(wizard.startId(), c.start);
    }
}

TEST(UpdateWizard, WithoutInstallersTheUpdateComesFromTheWebPage)
{
    WizardSetup setup;
    setup.environment.installerSupported = false;
    MWinUpdateWizard wizard(nullptr, nullptr, setup.environment);
    wizard.show();
    ASSERT_TRUE(waitForPage(wizard, MWinUpdateWizard::UpdateAvailablePage));
    // Where no installer can run, the announcement is the last page: Finish takes the place of
    // Next and carries the text "Download".
    QAbstractButton* finish = wizard.button(QWizard::FinishButton);
    ASSERT_TRUE(finish->isVisible());
    EXPECT_EQ(finish->text(), "Download");
    finish->click();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(setup.openedUrls, QList<QUrl>{setup.environment.updatePage});
    EXPECT_TRUE(wizard.installerPath().isEmpty());
    // The update file is the only thing fetched from the peer; the download itself is left to the
    // web page.
    EXPECT_EQ(peerTargets(setup.peer), QList<QByteArray>{"/updates/VYT.txt"});
}

TEST(UpdateWizard, FinalPagesWithoutAnInstaller)
{
    const struct
    {
        const char* name;
        QByteArray updateFile;
        int status;
        int page;
        const char* title;
        // What the failure page says happened and what to do.
        const char* reason;
        bool offline;
    } cases[] = {
        {"up to date", "2.52\n/dl/OndrelSetup.msi\n", 200, MWinUpdateWizard::UpToDatePage,
         "Latest and Greatest", "", false},
        {"file missing", "2.60\n/dl/OndrelSetup.msi\n", 404, MWinUpdateWizard::CannotConnectPage,
         "Cannot Connect",
         "The program could not check for updates (Content not found).  Try again later.", false},
        {"unusable file", "2.60\n/dl\n", 200, MWinUpdateWizard::CannotConnectPage, "Cannot Connect",
         "The program could not check for updates (No update information in the answer).  Try "
         "again later.",
         false},
        {"no connection", "", 200, MWinUpdateWizard::CannotConnectPage, "Cannot Connect",
         "The program could not check for updates (Connection refused).  Check the computer's "
         "internet connection and try again.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WizardSetup setup;
        // Takes the place of the update file that the constructor has already served under this
        // path.
        setup.serveText(QStringLiteral("/updates/VYT.txt"), c.updateFile, c.status);
        // Nothing listens on port 1 of the loopback address.
        if (c.offline)
            setup.environment.hosts.webHost = QStringLiteral("https://127.0.0.1:1");
        MWinUpdateWizard wizard(nullptr, nullptr, setup.environment);
        wizard.show();
        ASSERT_TRUE(waitForPage(wizard, c.page));
        EXPECT_EQ(wizard.currentPage()->title(), QString::fromLatin1(c.title));
        EXPECT_FALSE(backEnabled(wizard));
        QAbstractButton* finish = wizard.button(QWizard::FinishButton);
        ASSERT_TRUE(finish->isVisible());
        if (c.page == MWinUpdateWizard::CannotConnectPage) {
            EXPECT_EQ(labelText(wizard, "reason"), QString::fromLatin1(c.reason));
            // No update is known, so none is offered for download.
            EXPECT_TRUE(labelVisible(wizard, "knowNothing"));
            EXPECT_FALSE(labelVisible(wizard, "updateAvailable"));
            EXPECT_EQ(labelText(wizard, "version"), "You currently have version 2.52.");
            // The signal is emitted directly, so the hidden label's link is tried as well. Each
            // link opens one page, which makes two addresses in all.
            for (const char* link : {"knowNothing", "updateAvailable"})
                emit wizard.currentPage()->findChild<QLabel*>(link)->linkActivated("1");
            EXPECT_EQ(setup.openedUrls.size(), 2);
            EXPECT_EQ(setup.openedUrls.value(1), setup.environment.updatePage);
        }
        finish->click();
        // Finish accepts the wizard on the failure page too. A caller must therefore go by
        // installerPath(), not by the result alone, to know whether there is something to install.
        EXPECT_EQ(wizard.result(), QDialog::Accepted);
        EXPECT_TRUE(wizard.installerPath().isEmpty());
    }
}

// Every way the download can go wrong ends on "Cannot Connect" with no installer handed back and
// no file left behind.
TEST(UpdateWizard, FailedDownloadsEndOnTheFailurePage)
{
    const char* const kRefused =
        "The update could not be downloaded (the installer's signature was not accepted).";
    const char* const kNoName =
        "The update could not be downloaded (the update information names no usable installer).";
    // "fetched" tells whether the installer was requested at all. The file name comes from the
    // second line of the update file and is judged before any request, so "/dl/OndrelSetup.exe"
    // stops the download although the third line names a usable .msi.
    const struct
    {
        const char* name;
        QByteArray updateFile;
        bool signatureGood;
        bool verifier;
        int installerStatus;
        bool fetched;
        const char* reason;
    } cases[] = {
        {"bad signature", kUpdateFile, false, true, 200, true, kRefused},
        {"no verifier", kUpdateFile, true, false, 200, true, kRefused},
        {"installer missing", kUpdateFile, true, true, 404, true,
         "The update could not be downloaded (Content not found)."},
        {"not an msi", "2.60\n/dl/OndrelSetup.exe\n/files/OndrelSetup.msi\n", true, true, 200,
         false, kNoName},
        {"name with a blank", "2.60\n/dl/Ondrel Setup.msi\n/files/OndrelSetup.msi\n", true, true,
         200, false, kNoName},
        {"name with a backslash", "2.60\n/dl/..\\OndrelSetup.msi\n/files/OndrelSetup.msi\n", true,
         true, 200, false, kNoName},
        {"web path ends in /", "2.60\n/dl/\n/files/OndrelSetup.msi\n", true, true, 200, false,
         kNoName},
        {"web path empty", "2.60\n\n/files/OndrelSetup.msi\n", true, true, 200, false, kNoName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WizardSetup setup(c.updateFile);
        setup.signatureGood = c.signatureGood;
        if (!c.verifier)
            setup.environment.verifyInstaller = nullptr;
        // This answer is not held back, unlike the one it replaces, so the 404 arrives without any
        // release.
        if (c.installerStatus != 200)
            setup.serveText(QStringLiteral("/files/OndrelSetup.msi"), "gone", c.installerStatus);
        MWinUpdateWizard wizard(nullptr, nullptr, setup.environment);
        wizard.show();
        ASSERT_TRUE(waitForPage(wizard, MWinUpdateWizard::UpdateAvailablePage));
        wizard.next();
        // Calling this without a request to come would wait ten seconds and fail, and the 404
        // answer has no pieces to release.
        if (c.fetched && c.installerStatus == 200)
            setup.releaseInstaller();
        ASSERT_TRUE(waitForPage(wizard, MWinUpdateWizard::CannotConnectPage));
        EXPECT_TRUE(wizard.installerPath().isEmpty());
        EXPECT_EQ(labelText(wizard, "reason"), QString::fromLatin1(c.reason));
        // The check found the update: it can still be fetched by hand.
        EXPECT_FALSE(labelVisible(wizard, "knowNothing"));
        EXPECT_TRUE(labelVisible(wizard, "updateAvailable"));
        EXPECT_EQ(peerTargets(setup.peer).contains("/files/OndrelSetup.msi"), c.fetched);
        // A refused installer must be deleted again once the verifier has seen it.
        for (const QString& path : setup.verifiedPaths)
            EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
        // Of all the cases only "bad signature" gets as far as the verifier, so it alone expects
        // one path.
        EXPECT_EQ(setup.verifiedPaths.size(),
                  c.fetched && c.verifier && c.installerStatus == 200 ? 1 : 0);
    }
}

// The installer is held in memory until saved: an answer larger than the limit, announced or
// not, is stopped and nothing is verified or kept.
TEST(UpdateWizard, OversizedInstallerIsRefused)
{
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "announced length" : "no length");
        WizardSetup setup;
        // Twelve bytes against an installer of 19. With the length announced, the answer is known
        // to be too large from the start; without it, the sum passes the limit at the third piece,
        // going from 4 to 14.
        setup.environment.installerByteLimit = 12;
        LoopbackHttpPeer::Answer installer;
        installer.held = true;
        installer.chunks = kInstallerChunks;
        installer.sendLength = announced;
        setup.peer.serve(QStringLiteral("/files/OndrelSetup.msi"), installer);
        MWinUpdateWizard wizard(nullptr, nullptr, setup.environment);
        wizard.show();
        ASSERT_TRUE(waitForPage(wizard, MWinUpdateWizard::UpdateAvailablePage));
        wizard.next();
        setup.releaseInstaller();
        ASSERT_TRUE(waitForPage(wizard, MWinUpdateWizard::CannotConnectPage));
        EXPECT_TRUE(wizard.installerPath().isEmpty());
        // The refusal comes before the verifier is called, so an oversized answer never gets that
        // far.
        EXPECT_TRUE(setup.verifiedPaths.isEmpty());
        EXPECT_EQ(labelText(wizard, "reason"),
                  "The update could not be downloaded (Answer too large).");
    }
}

// A download host that takes the request and sends nothing is given up on after the idle time
// (short here), and the teacher is sent to the connection.
TEST(UpdateWizard, SilentDownloadHostTimesOut)
{
    WizardSetup setup;
    LoopbackHttpPeer::Answer silent;
    // The peer takes the request but sends not even the headers, so the download sees no activity
    // at all.
    silent.holdHeaders = true;
    setup.peer.serve(QStringLiteral("/files/OndrelSetup.msi"), silent);
    // The check, with the program's idle time, found the update; only the download has a short
    // one, so the test does not sit out thirty seconds.
    MWinUpdateCheckTask check(nullptr, setup.environment);
    QSignalSpy checked(&check, &MWinUpdateCheckTask::finished);
    check.start();
    ASSERT_TRUE(waitForSignal(checked));
    ASSERT_EQ(check.outcome(), MWinUpdateCheckTask::UpdateAvailable);
    MUpdateEnvironment impatient = setup.environment;
    impatient.idleTimeoutMs = 50;
    // The finished check makes the wizard start on the download page, so no call of next() is
    // needed. The short idle time reaches only the installer request.
    MWinUpdateWizard wizard(nullptr, &check, impatient);
    wizard.show();
    ASSERT_TRUE(waitForPage(wizard, MWinUpdateWizard::CannotConnectPage));
    // A timeout is treated as a connection problem and adds the advice, unlike a missing file or a
    // refused signature.
    EXPECT_EQ(labelText(wizard, "reason"), "The update could not be downloaded (Timeout).  Check "
                                           "the computer's internet connection and try again.");
    EXPECT_TRUE(wizard.installerPath().isEmpty());
    EXPECT_TRUE(setup.verifiedPaths.isEmpty());
}

TEST(UpdateWizard, CancelStopsTheCheckOrTheDownload)
{
    {
        SCOPED_TRACE("during the check");
        WizardSetup setup;
        LoopbackHttpPeer::Answer held;
        held.body = kUpdateFile;
        // Keeps the check unanswered, so that it is certainly still running when the wizard is
        // cancelled.
        held.holdHeaders = true;
        setup.peer.serve(QStringLiteral("/updates/VYT.txt"), held);
        MWinUpdateWizard wizard(nullptr, nullptr, setup.environment);
        // Attached before the wizard is shown, since showing it sets off the request.
        QSignalSpy received(&setup.peer, &LoopbackHttpPeer::requestReceived);
        wizard.show();
        ASSERT_TRUE(waitForSignal(received));
        wizard.reject();
        ASSERT_NE(wizard.task(), nullptr);
        QSignalSpy finished(wizard.task(), &MWinUpdateCheckTask::finished);
        // Cancelling may finish the task within reject(), before this spy exists. The outcome is
        // therefore looked at first, and the signal is waited for only while there is no result.
        ASSERT_TRUE(wizard.task()->outcome() != MWinUpdateCheckTask::NoResult ||
                    waitForSignal(finished));
        EXPECT_EQ(wizard.task()->outcome(), MWinUpdateCheckTask::Cancelled);
        EXPECT_EQ(wizard.result(), QDialog::Rejected);
        EXPECT_TRUE(wizard.installerPath().isEmpty());
    }
    {
        SCOPED_TRACE("during the download");
        WizardSetup setup;
        MWinUpdateWizard wizard(nullptr, nullptr, setup.environment);
        wizard.show();
        ASSERT_TRUE(waitForPage(wizard, MWinUpdateWizard::UpdateAvailablePage));
        // Made after the update file has been fetched, so the first request it sees is the one for
        // the installer.
        QSignalSpy received(&setup.peer, &LoopbackHttpPeer::requestReceived);
        wizard.next();
        ASSERT_TRUE(waitForSignal(received));
        // One piece is sent first, so that the cancel comes in the middle of a download that has
        // already begun.
        setup.peer.sendNextChunk();
        wizard.reject();
        // The rest of the answer is sent after the cancel. It must not bring the download back to
        // life, so the verifier may not be called and no path may appear.
        setup.releaseInstaller();
        QCoreApplication::processEvents();
        EXPECT_EQ(wizard.result(), QDialog::Rejected);
        EXPECT_TRUE(wizard.installerPath().isEmpty());
        EXPECT_TRUE(setup.verifiedPaths.isEmpty());
    }
}

TEST(UpdateWizard, InstallerNames)
{
    // An empty name means that the path is refused. Only what follows the last slash counts, so
    // "/dl/../Setup.msi" gives "Setup.msi". The ending must be a lower-case ".msi" with something
    // before it and nothing after it, not even a blank or a newline. A colon or a backslash is
    // refused because Windows gives both a meaning in paths, and letters outside ASCII are refused
    // too.
    const struct
    {
        const char* path;
        const char* name;
    } cases[] = {
        {"/dl/OndrelSetup.msi", "OndrelSetup.msi"},
        {"/a/b/Ondrel-2.60_x64.msi", "Ondrel-2.60_x64.msi"},
        {"Setup.msi", "Setup.msi"},
        {"/dl/../Setup.msi", "Setup.msi"},
        {"/dl/Setup.MSI", ""},
        {"/dl/Setup.msi.exe", ""},
        {"/dl/Setup.msi ", ""},
        {"/dl/Setup.msi\n", ""},
        {"/dl/.msi", ""},
        {"/dl/", ""},
        {"", ""},
        {"/dl/Sétup.msi", ""},
        {"/dl/C:Setup.msi", ""},
        {"/dl/a\\Setup.msi", ""},
    };
    // The paths are read as UTF-8 because one holds an accented letter; the expected names are
    // plain ASCII.
    for (const auto& c : cases)
        EXPECT_EQ(MWinUpdateWizardPageDownload::installerFileName(QString::fromUtf8(c.path)),
                  QString::fromLatin1(c.name))
            << c.path;
}

TEST(UpdateAvailableNotice, TextsAndTheAutoCheckPreferenceOnEveryClose)
{
    PreferencesScope preferences;
    UpdatePeer setup;
    // The fields are the box, the button and the expected option. The button makes no difference:
    // a ticked box gives 0 and an empty one gives 1, after "Update Now" as well as after Cancel.
    const struct
    {
        bool ticked;
        bool accept;
        int autoCheck;
    } cases[] = {{false, true, 1}, {true, true, 0}, {true, false, 0}, {false, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ticked) + " " + std::to_string(c.accept));
        // Starts from the opposite of the expected value, so the check below passes only if
        // closing the notice wrote the option. With an empty box that means going from 0 to 1.
        applicationPreferences().autoCheckForUpdates = c.autoCheck ? 0 : 1;
        {
            MWinUpdateAvailableDlg notice(nullptr, setup.environment);
            notice.setNewVersion(QStringLiteral("2.60"));
            EXPECT_EQ(notice.windowTitle(), "Update Available");
            EXPECT_EQ(notice.findChild<QLabel*>("newVersion")->text(),
                      "Version 2.60 is now available.");
            EXPECT_EQ(notice.findChild<QLabel*>("currentVersion")->text(),
                      "You are using version 2.52.");
            auto* buttons = notice.findChild<QDialogButtonBox*>("buttonBox");
            EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), "Update Now");
            // The link opens the update page without closing the notice, so the buttons still work
            // afterwards. Four cases make the four addresses counted at the end.
            emit notice.findChild<QLabel*>("details")->linkActivated("1");
            notice.findChild<QCheckBox*>("stopAutoChecks")->setChecked(c.ticked);
            buttons->button(c.accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            EXPECT_EQ(notice.result(), c.accept ? QDialog::Accepted : QDialog::Rejected);
        }
        // Read after the notice has been destroyed, so whatever it writes up to then is included.
        EXPECT_EQ(applicationPreferences().autoCheckForUpdates, c.autoCheck);
    }
    EXPECT_EQ(setup.openedUrls.size(), 4);
}

TEST(UpdateWizard, DownloadProgressOnTheBar)
{
    UpdatePeer setup;
    // The wizard is never shown; the test only needs its download page, and calls the progress
    // function on it directly.
    MWinUpdateWizard wizard(nullptr, nullptr, setup.environment);
    auto* page =
        qobject_cast<MWinUpdateWizardPageDownload*>(wizard.page(MWinUpdateWizard::DownloadPage));
    ASSERT_NE(page, nullptr);
    auto* bar = page->findChild<QProgressBar*>("progressBar");
    // 2^40 bytes, far more than the int range of a progress bar can hold.
    const qint64 big = qint64(1) << 40;
    // A total of -1 or 0 is unknown and gives the range 0 to 0, which Qt draws as a busy bar. For
    // the big download both numbers are divided by 1024: the total becomes 2^30 and the half
    // received 2^29. If 300 of 200 bytes are reported, the value stops at 200, since QProgressBar
    // ignores a value outside its range.
    const struct
    {
        qint64 received;
        qint64 total;
        int maximum;
        int value;
    } cases[] = {
        {50, 100, 100, 50},   {7, -1, 0, -1},
        {0, 0, 0, -1},        {big / 2, big, int(big >> 10), int(big >> 11)},
        {300, 200, 200, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.received) + " of " + std::to_string(c.total));
        // Clears the value of the case before, which could otherwise pass for the result of this
        // one.
        bar->reset();
        page->downloadProgress(c.received, c.total);
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), c.maximum);
        // An expected -1 means that the value is not checked, because a busy bar has no meaningful
        // one.
        if (c.value >= 0) {
            EXPECT_EQ(bar->value(), c.value);
        }
    }
}
