// The main window's menu of the online class service: sign in, post the assignment, sign out and
// the platform's page.
#include "MApplicationRecord.h"
#include "MPlenartAssignment.h"
#include "MPlenartInterface.h"
#include "MPlenartSettings.h"
#include "MainWindow.h"
#include "ui_MainWindow.h"

void MainWindow::on_actionPlenartSignIn_triggered()
{
    applicationRecord().plenartInterface().runSignInDialog();
}

// The assignment looks after its own lifetime: it deletes itself when the flow gives up or the
// post has ended.
void MainWindow::on_actionPlenartPostAssignment_triggered()
{
    auto* assignment =
        new MPlenartAssignment(document(), applicationRecord().plenartInterface(), this);
    assignment->post();
}

void MainWindow::on_actionPlenartSignOut_triggered()
{
    applicationRecord().plenartInterface().signOutAndForgetCourses();
}

void MainWindow::on_actionAboutTarvelle_triggered()
{
    openUrl(MPlenartSettings::load().homePage());
}

void MainWindow::updatePlenartSignedInStatus()
{
    const bool signedIn = applicationRecord().plenartInterface().isSignedIn();
    ui->actionPlenartSignIn->setEnabled(!signedIn);
    ui->actionPlenartSignOut->setEnabled(signedIn);
}
