// Showing the window at start-up with the file named on the command line, and the close that
// ends the program.
#include "MainWindow.h"

#include "ApplicationPreferences.h"
#include "MApplicationRecord.h"
#include "MDocument.h"
#include "MPlenartInterface.h"
#include "MPreferences.h"

#include <QCloseEvent>
#include <QCoreApplication>

void MainWindow::applicationStartup()
{
    if (m_maximiseOnShow)
        showMaximized();
    else
        show();
    openCommandLineFile(QCoreApplication::arguments());
    startUpdateCheck();
    startNotificationCheck();
}

void MainWindow::openCommandLineFile(const QStringList& arguments)
{
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return;
    applicationRecord().m_logFile.add(
        MLogFile::Information, CString("Opening assignment passed as command line parameter"),
        true);
    openFile(arguments.at(1));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_closeAccepted) {
        event->accept();
        return;
    }
    if (m_askOnClose && !maybeSave()) {
        event->ignore();
        return;
    }
    m_closeAccepted = true;
    saveSettings();
    applicationRecord().plenartInterface().saveState();
    applicationPreferences().save(applicationRecord().m_programInfo.m_version);
    document().resetFromPreferences();
    // The emptied document is nothing the teacher could still want to save.
    setWindowModified(false);
    event->accept();
    applicationRecord().m_logFile.add(MLogFile::Information, CString("Program ending normally."),
                                      true);
}
