// The main window's menu of the online class service: sign in, post the assignment, sign out and
// the platform's page.
#include "MApplicationRecord.h"
#include "MPlenartAssignment.h"
#include "MPlenartInterface.h"
#include "MPlenartSettings.h"
#include "MPrompter.h"
#include "MainWindow.h"
#include "ui_MainWindow.h"

void MainWindow::on_actionPlenartSignIn_triggered()
{
    applicationRecord().plenartInterface().runSignInDialog();
}

// The assignment looks after its own lifetime: it deletes itself when the flow gives up or the
// post has ended. While one runs, the command brings its progress forward instead of starting a
// second post whose outcome the teacher could take for the first's.
void MainWindow::on_actionPlenartPostAssignment_triggered()
{
    if (m_plenartPosting) {
        if (QWidget* progress = m_plenartPosting->postingProgress()) {
            progress->show();
            progress->raise();
        }
        return;
    }
    auto* assignment =
        new MPlenartAssignment(document(), applicationRecord().plenartInterface(), this);
    m_plenartPosting = assignment;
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

void MainWindow::plenartSignInRejected()
{
    MPrompter::current()->message(
        this, QMessageBox::Warning, tr("Tarvelle"),
        tr("Tarvelle no longer accepts your sign-in, so you are signed out.  Choose \"Sign "
           "in...\" to sign in again."),
        QMessageBox::Ok, QMessageBox::Ok);
}

void MainWindow::updatePlenartSignedInStatus()
{
    const bool signedIn = applicationRecord().plenartInterface().isSignedIn();
    ui->actionPlenartSignIn->setEnabled(!signedIn);
    ui->actionPlenartSignOut->setEnabled(signedIn);
}
