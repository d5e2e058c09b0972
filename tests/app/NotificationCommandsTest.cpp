// The window's side of notifications: whether the start-up check runs, and the Help menu's
// feedback command.
#include "LoopbackHttpPeer.h"
#include "MFeedbackDlg.h"
#include "MNetworkSettings.h"
#include "MNotificationsTask.h"
#include "MainWindowShellSupport.h"
#include "ui_MainWindow.h"

#include <QNetworkReply>
#include <QSettings>

namespace {

QString readLog(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The log in the test's folder and every request sent to the loopback peer.
struct OnlineScope
{
    OnlineScope(const QString& logPath) : savedLog(applicationRecord().m_logFile.path())
    {
        EXPECT_TRUE(peer.listen());
        QSettings settings;
        previousHost = settings.value("Online/WebHost");
        settings.setValue("Online/WebHost", peer.baseAddress());
        applicationRecord().m_logFile.setPath(CString(logPath.toUtf8().constData()));
    }
    ~OnlineScope()
    {
        applicationRecord().m_logFile.setPath(savedLog);
        QSettings settings;
        if (previousHost.isValid())
            settings.setValue("Online/WebHost", previousHost);
        else
            settings.remove("Online/WebHost");
    }
    LoopbackHttpPeer peer;
    CString savedLog;
    QVariant previousHost;
};

} // namespace

TEST(NotificationCommandsTest, StartupCheckRunsOnlyWhenSwitchedOnAndDue)
{
    const QDate today = QDate::currentDate();
    const struct
    {
        const char* name;
        int show;
        QDate next;
        bool runs;
        const char* line;
    } cases[] = {
        {"never checked", 1, QDate(), true, "Checking for notifications"},
        {"due today", 1, today, true, "Checking for notifications"},
        {"overdue", 1, today.addDays(-30), true, "Checking for notifications"},
        // Two days ahead, so a run across midnight still finds it in the future.
        {"not yet", 1, today.addDays(2), false,
         "Not checking for notifications.  It hasn't been long enough."},
        {"switched off", 0, QDate(), false, "Not checking for notifications.  The option is off."},
    };
    for (const auto& c : cases) {
        ShellWindow shell;
        OnlineScope online(shell.path("debug.log"));
        applicationPreferences().useHttps = 2;
        applicationPreferences().showNotifications = c.show;
        applicationPreferences().nextNotificationCheck = c.next;
        shell.window->startNotificationCheck();
        EXPECT_EQ(shell.window->notificationsTask() != nullptr, c.runs) << c.name;
        EXPECT_TRUE(readLog(shell.path("debug.log")).contains(c.line)) << c.name;
        if (c.runs) {
            EXPECT_EQ(shell.window->notificationsTask()->parent(), shell.window.get());
            if (QNetworkReply* reply = shell.window->notificationsTask()->fileReply()) {
                EXPECT_EQ(reply->url().host(), "127.0.0.1") << c.name;
            }
            EXPECT_TRUE(readLog(shell.path("debug.log")).contains("Beginning notifications task"));
        }
    }
}

TEST(NotificationCommandsTest, HelpMenuOffersFeedbackWhichRunsTheForm)
{
    ShellWindow shell;
    Ui::MainWindow& ui = shell.window->form();
    EXPECT_TRUE(ui.actionFeedback->isVisible());
    EXPECT_EQ(ui.actionFeedback->text(), "Send feedback...");
    EXPECT_TRUE(ui.menuHelp->actions().contains(ui.actionFeedback));

    QString title;
    shell.prompter.dialogHandler = [&title](QDialog* dialog) {
        if (qobject_cast<MFeedbackDlg*>(dialog))
            title = dialog->windowTitle();
        return false;
    };
    ui.actionFeedback->trigger();
    EXPECT_EQ(title, "Send Feedback");
}
