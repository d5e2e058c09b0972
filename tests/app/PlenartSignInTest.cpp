// The sign-in dialog of the online class service as a teacher meets it: its form, the e-mail it
// offers, waiting after OK with Cancel still at hand, red fields and what happened after a
// failure, what it says where no service is configured, and the links; and the service's page of
// the Preferences dialog.
#include "CredentialBytes.h"
#include "MApplicationRecord.h"
#include "MPlenartInterface.h"
#include "MPlenartSignInDlg.h"
#include "MPreferencePagePlenart.h"
#include "MPreferences.h"
#include "MainWindow.h"
#include "MainWindowShellSupport.h"
#include "PlenartClientFixture.h"
#include "ui_MainWindow.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A client with nothing to send through: a sign-in fails at the next turn of the event loop.
class SignIn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = dir.filePath("signin.ini");
        client.setSettingsFactory(
            [this] { return std::make_unique<QSettings>(path, QSettings::IniFormat); });
        client.setPreferencesReader([this] { return prefs; });
    }

    QTemporaryDir dir;
    QString path;
    MPlenartInterface::Preferences prefs;
    MPlenartInterface client;
};

} // namespace

TEST_F(SignIn, FormHasTheFieldsLinksAndButtons)
{
    MPlenartSignInDlg dialog(client, nullptr);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("MPlenartSignInDlg"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tarvelle"));
    EXPECT_EQ(dialog.size(), QSize(333, 112));
    EXPECT_EQ(dialog.minimumWidth(), 300);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    const struct
    {
        const char* name;
        const char* text;
    } labels[] = {{"label", "Sign in to Tarvelle"},
                  {"aboutLabel", "<a href=\"2\">About</a>"},
                  {"signUpLabel", "<a href=\"1\">Sign up</a>"}};
    for (const auto& l : labels) {
        auto* label = dialog.findChild<QLabel*>(l.name);
        ASSERT_TRUE(label) << l.name;
        EXPECT_EQ(label->text(), QString::fromLatin1(l.text)) << l.name;
    }
    EXPECT_EQ(dialog.emailEdit()->placeholderText(), QStringLiteral("Email address"));
    EXPECT_EQ(dialog.passwordEdit()->placeholderText(), QStringLiteral("Password"));
    EXPECT_EQ(dialog.passwordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.buttonBox()->standardButtons(),
              QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_TRUE(dialog.findChild<QLayout*>("horizontalLayout"));
}

TEST_F(SignIn, RememberedEmailIsOfferedOnlyWhileTheTeacherWantsIt)
{
    QSettings(path, QSettings::IniFormat).setValue("Plenart/email", "t.okafor@school.org");
    client.loadStoredToken();
    QStringList offered;
    QWidget* focused = nullptr;
    client.setSignInPrompt([&](MPlenartInterface& signingIn, const QString& email) {
        MPlenartSignInDlg dialog(signingIn, nullptr);
        dialog.setEmail(email);
        offered << dialog.emailEdit()->text();
        focused = dialog.focusWidget() == dialog.passwordEdit() ? dialog.passwordEdit() : nullptr;
        return false;
    });
    EXPECT_FALSE(client.runSignInDialog());
    prefs.rememberEmail = false;
    client.runSignInDialog();
    EXPECT_EQ(offered, QStringList({"t.okafor@school.org", ""}));

    prefs.rememberEmail = true;
    offered.clear();
    client.runSignInDialog();
    EXPECT_TRUE(focused) << "with the e-mail filled in, the password has the focus";
}

// Nothing is configured for the service: the dialog says so at once and takes nothing.
TEST_F(SignIn, WithoutAServiceTheDialogSaysSoAndOffersNoSignIn)
{
    ASSERT_FALSE(client.isConfigured());
    MPlenartSignInDlg dialog(client, nullptr);
    dialog.show();
    EXPECT_TRUE(dialog.messageLabel()->isVisible());
    EXPECT_EQ(dialog.messageLabel()->text(),
              QStringLiteral("The online class service is not configured on this computer.  "
                             "Signing in is not possible here."));
    EXPECT_FALSE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled());
    QPushButton* cancel = dialog.buttonBox()->button(QDialogButtonBox::Cancel);
    EXPECT_TRUE(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

namespace {

// The dialog over a client of the loopback TLS service.
class SignInDialog : public PlenartClient
{
protected:
    // Types the credentials and presses OK.
    static void submit(MPlenartSignInDlg& dialog, const char* password = "wrong")
    {
        QTest::keyClicks(dialog.emailEdit(), "a@b.c");
        QTest::keyClicks(dialog.passwordEdit(), password);
        QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }
};

} // namespace

TEST_F(SignInDialog, OkWaitsForTheServiceAndAFailureMarksTheFields)
{
    peer.serve("/authentication_/signin", jsonAnswer(R"({"error":"bad password"})", 401));
    MPlenartSignInDlg dialog(client, nullptr);
    dialog.show();
    EXPECT_TRUE(dialog.messageLabel()->isHidden());
    QSignalSpy attempts(&client, &MPlenartInterface::signedOut);
    QSignalSpy done(&client, &MPlenartInterface::doneSignIn);
    submit(dialog);
    QPushButton* ok = dialog.buttonBox()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->isEnabled())
        << "the teacher can give up while it waits";
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(attempts.count(), 1) << "a second press while waiting sends nothing";
    ASSERT_TRUE(waitFor(done));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.emailEdit()->styleSheet(), QStringLiteral("color: red"));
    EXPECT_EQ(dialog.passwordEdit()->styleSheet(), QStringLiteral("color: red"));
    EXPECT_EQ(dialog.passwordEdit()->selectedText(), QStringLiteral("wrong"));
    EXPECT_EQ(dialog.messageLabel()->text(),
              QStringLiteral("Tarvelle did not accept this e-mail address and password.  Check "
                             "them and try again."));

    QTest::keyClicks(dialog.emailEdit(), "m");
    EXPECT_EQ(dialog.emailEdit()->styleSheet(), QStringLiteral("color:black"));
    EXPECT_EQ(dialog.passwordEdit()->styleSheet(), QStringLiteral("color:black"));

    emit client.doneSignIn(true);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

// What the dialog says for each way a sign-in can fail.
TEST_F(SignInDialog, FailuresSayWhatHappenedAndWhatToDo)
{
    const struct
    {
        const char* what;
        int status;
        bool silent;
        bool offline;
        const char* message;
    } cases[] = {
        {"server error", 500, false, false,
         "Tarvelle could not sign you in (Internal server error).  Try again later."},
        {"no usable token", 200, false, false,
         "Tarvelle could not sign you in (No usable sign-in in the answer).  Try again later."},
        {"no answer", 200, true, false,
         "Could not reach Tarvelle (Timeout).  Check the computer's internet connection and try "
         "again."},
        {"no connection", 200, false, true,
         "Could not reach Tarvelle (Connection refused).  Check the computer's internet "
         "connection and try again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackHttpPeer::Answer answer = jsonAnswer(R"({"Token":"x.y"})", c.status);
        answer.holdHeaders = c.silent;
        peer.serve("/authentication_/signin", answer);
        // Short, so the test does not sit out the program's idle time.
        client.setReplyLimits(MPlenartInterface::kMaxReplyBytes, c.silent ? 50 : 10000);
        // Nothing listens on port 1 of the loopback address.
        client.setApiHost(c.offline ? QStringLiteral("https://127.0.0.1:1") : peer.baseAddress());
        MPlenartSignInDlg dialog(client, nullptr);
        dialog.show();
        QSignalSpy done(&client, &MPlenartInterface::doneSignIn);
        submit(dialog);
        ASSERT_TRUE(waitFor(done));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.messageLabel()->isVisible());
        EXPECT_EQ(dialog.messageLabel()->text(), QString::fromLatin1(c.message));
        EXPECT_FALSE(client.isSignedIn());
        peer.closeHeld();
    }
}

// Cancel, Escape or the close button while the service has not answered: the dialog closes at
// once, and the answer that comes afterwards signs nobody in.
TEST_F(SignInDialog, GivingUpWhileWaitingSignsNobodyIn)
{
    for (const char* how : {"Cancel", "Escape"}) {
        SCOPED_TRACE(how);
        LoopbackHttpPeer::Answer late =
            jsonAnswer(R"({"Token":")" + tokenExpiringIn(7200).toLatin1() + "\"}");
        late.holdHeaders = true;
        peer.serve("/authentication_/signin", late);
        QSignalSpy received(&peer, &LoopbackHttpPeer::requestReceived);
        QSignalSpy in(&client, &MPlenartInterface::signedIn);
        MPlenartSignInDlg dialog(client, nullptr);
        dialog.show();
        submit(dialog, "right");
        ASSERT_TRUE(waitFor(received));
        if (QByteArray(how) == "Cancel")
            QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        peer.releaseHeaders();
        // One more request through the same manager: by its answer the late one has been handled.
        QSignalSpy courses(&client, &MPlenartInterface::doneUpdateCourseList);
        client.updateCourseList();
        ASSERT_TRUE(waitFor(courses));
        QCoreApplication::processEvents();
        EXPECT_EQ(in.count(), 0);
        EXPECT_FALSE(client.isSignedIn());
        EXPECT_FALSE(client.hasToken());
    }
}

TEST_F(SignIn, LinksOpenTheServicesPages)
{
    QList<QUrl> opened;
    const auto previous = MainWindow::setUrlOpener([&opened](const QUrl& url) { opened << url; });
    MPlenartSignInDlg dialog(client, nullptr);
    dialog.on_signUpLabel_linkActivated("1");
    dialog.on_aboutLabel_linkActivated("2");
    MainWindow::setUrlOpener(previous);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(opened[0].path(), QStringLiteral("/signup"));
    EXPECT_EQ(opened[1].scheme(), QStringLiteral("https"));
    EXPECT_EQ(opened[1].host(), opened[0].host());
}

TEST(PlenartPreferencePageTest, BoxesEditTheWorkingCopyAndRestoreDefaults)
{
    MPreferences working;
    working.setDefaults();
    working.plenartRememberEmail = 0;
    working.plenartAutoSignOut = 1;
    MPreferencePagePlenart page(&working, nullptr);
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Tarvelle"));
    EXPECT_EQ(page.rememberEmail()->text(), QStringLiteral("Remember last email used to sign in"));
    EXPECT_EQ(page.autoSignOut()->text(),
              QStringLiteral("Automatically sign out when program closes"));
    EXPECT_EQ(page.layout()->contentsMargins().left(), 20);
    EXPECT_EQ(page.layout()->contentsMargins().right(), 20);
    EXPECT_FALSE(page.rememberEmail()->isChecked());
    EXPECT_TRUE(page.autoSignOut()->isChecked());

    page.show();
    QTest::mouseClick(page.rememberEmail(), Qt::LeftButton);
    QTest::mouseClick(page.autoSignOut(), Qt::LeftButton);
    EXPECT_EQ(working.plenartRememberEmail, 1);
    EXPECT_EQ(working.plenartAutoSignOut, 0);

    working.plenartRememberEmail = 0;
    working.plenartAutoSignOut = 1;
    page.restoreDefaults();
    EXPECT_EQ(working.plenartRememberEmail, 1);
    EXPECT_EQ(working.plenartAutoSignOut, 0);
    EXPECT_TRUE(page.rememberEmail()->isChecked());
    EXPECT_FALSE(page.autoSignOut()->isChecked());
}

TEST(PlenartMenuTest, SignInAndSignOutFollowTheClientsState)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("menu.ini");
    const QDateTime now(QDate(2026, 12, 18), QTime(9, 30), Qt::UTC);
    struct Store : MPlenartInterface::TokenStore
    {
        bool write(const QString& value) override { return token = value, true; }
        QString read() override { return ownedCopy(token); }
        void remove() override { token.clear(); }
        QString token;
    } store;
    QList<QUrl> opened;
    const auto previousOpener =
        MainWindow::setUrlOpener([&opened](const QUrl& url) { opened << url; });
    {
        ShellWindow shell;
        Ui::MainWindow& ui = shell.window->form();
        MPlenartInterface& client = applicationRecord().plenartInterface();
        client.setSettingsFactory(
            [path] { return std::make_unique<QSettings>(path, QSettings::IniFormat); });
        client.setTokenStore(&store);
        client.setClock([now] { return now; });
        int prompts = 0;
        client.setSignInPrompt([&prompts](MPlenartInterface&, const QString&) {
            ++prompts;
            return false;
        });

        const QByteArray payload =
            "{\"exp\":" + QByteArray::number(now.toSecsSinceEpoch() + 7200) + "}";
        store.token = "h." + MPlenartInterface::toBase64Url(payload) + ".s";
        client.loadStoredToken();
        EXPECT_FALSE(ui.actionPlenartSignIn->isEnabled());
        EXPECT_TRUE(ui.actionPlenartSignOut->isEnabled());

        client.courseList().fromJson(
            QJsonDocument::fromJson(R"([{"courseId":"c","title":"T"}])").array());
        ui.actionPlenartSignOut->trigger();
        EXPECT_TRUE(ui.actionPlenartSignIn->isEnabled());
        EXPECT_FALSE(ui.actionPlenartSignOut->isEnabled());
        EXPECT_TRUE(store.token.isEmpty());
        EXPECT_EQ(client.courseList().count(), 0);

        ui.actionPlenartSignIn->trigger();
        EXPECT_EQ(prompts, 1);
        ui.actionAboutTarvelle->trigger();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].scheme(), QStringLiteral("https"));
    }
    MainWindow::setUrlOpener(previousOpener);
    // The next test gets a client configured afresh.
    applicationRecord().m_plenartInterface.reset();
}
