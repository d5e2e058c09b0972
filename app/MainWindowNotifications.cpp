// The start-up notifications check and the feedback command of the Help menu.
#include "MainWindow.h"

#include "ApplicationPreferences.h"
#include "MApplicationRecord.h"
#include "MFeedbackDlg.h"
#include "MNotificationsTask.h"
#include "MPreferences.h"
#include "MPrompter.h"

#include <QDate>

namespace {

void logInfo(const char* line)
{
    applicationRecord().m_logFile.add(MLogFile::Information, CString(line), true);
}

} // namespace

// Starts the check unless an update check has started, the option is off or the next check is not
// due. Each of these reasons is logged.
void MainWindow::startNotificationCheck()
{
    if (m_updateCheckStarted) {
        logInfo("Not checking for notifications because we're checking for updates.");
        return;
    }
    const MPreferences& preferences = applicationPreferences();
    if (preferences.showNotifications == 0) {
        logInfo("Not checking for notifications.  The option is off.");
        return;
    }
    // Without a valid stored date the check is due at once. With one, it runs from that day on: a
    // date of the 10th holds it back on the 9th but not on the 10th.
    const QDate next = preferences.nextNotificationCheck;
    if (next.isValid() && QDate::currentDate() < next) {
        logInfo("Not checking for notifications.  It hasn't been long enough.");
        return;
    }
    // One task at a time: a second call leaves the existing one alone.
    if (m_notificationsTask)
        return;
    logInfo("Checking for notifications");
    m_notificationsTask = new MNotificationsTask(this);
    m_notificationsTask->start();
}

void MainWindow::on_actionFeedback_triggered()
{
    MFeedbackDlg dialog(this);
    MPrompter::current()->runDialog(&dialog);
}
