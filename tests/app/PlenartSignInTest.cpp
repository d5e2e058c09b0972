// The sign-in dialog of the online class service as a teacher meets it: its form, the e-mail it
// offers, waiting after OK, red fields after a failure, and the links; and the service's page of
// the Preferences dialog.
#include "MApplicationRecord.h"
#include "MPlenartInterface.h"
#include "MPlenartSignInDlg.h"
#include "MPreferencePagePlenart.h"
#include "MPreferences.h"
#include "MainWindow.h"
#include "MainWindowShellSupport.h"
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

TEST_F(SignIn, OkWaitsForTheServiceAndAFailureMarksTheFields)
{
    MPlenartSignInDlg dialog(client, nullptr);
    dialog.show();
    QSignalSpy attempts(&client, &MPlenartInterface::signedOut);
    QSignalSpy done(&client, &MPlenartInterface::doneSignIn);
    QTest::keyClicks(dialog.emailEdit(), "a@b.c");
    QTest::keyClicks(dialog.passwordEdit(), "wrong");
    QPushButton* ok = dialog.buttonBox()->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog.buttonBox()->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(attempts.count(), 1) << "a second press while waiting sends nothing";
    ASSERT_TRUE(done.wait(10000));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.buttonBox()->isEnabled());
    EXPECT_EQ(dialog.emailEdit()->styleSheet(), QStringLiteral("color: red"));
    EXPECT_EQ(dialog.passwordEdit()->styleSheet(), QStringLiteral("color: red"));
    EXPECT_EQ(dialog.passwordEdit()->selectedText(), QStringLiteral("wrong"));

    QTest::keyClicks(dialog.emailEdit(), "m");
    EXPECT_EQ(dialog.emailEdit()->styleSheet(), QStringLiteral("color:black"));
    EXPECT_EQ(dialog.passwordEdit()->styleSheet(), QStringLiteral("color:black"));

    emit client.doneSignIn(true);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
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
        QString read() override { return token; }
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
