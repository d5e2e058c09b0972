// The page view in the main window and the window's view, help and tool commands.
#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "DocumentLog.h"
#include "MAboutBox.h"
#include "MApplicationRecord.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MGraphDialog.h"
#include "MLogFile.h"
#include "MNetsOfSolidsUtilityDlg.h"
#include "MPreferences.h"
#include "MPresentationView.h"
#include "MPrompter.h"
#include "MQuestion.h"
#include "MScreenAssignment.h"
#include "MSetList.h"
#include "MainWindow.h"
#include "SmallTextHelpers.h"
#include "ui_MainWindow.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QToolButton>
#include <QUrl>

namespace {
// The help topic of the home page.
constexpr int kHelpHome = 0;

// One opener serves the whole program. Being local to the function, it is built on first use;
// while it is empty, openUrl uses the default browser.
MainWindow::UrlOpener& urlOpener()
{
    static MainWindow::UrlOpener opener;
    return opener;
}
} // namespace

// Returns the opener that was in force, so a caller can put it back later; passing an empty one
// restores the default browser.
MainWindow::UrlOpener MainWindow::setUrlOpener(UrlOpener opener)
{
    UrlOpener previous = urlOpener();
    urlOpener() = std::move(opener);
    return previous;
}

void MainWindow::openUrl(const QUrl& url)
{
    // An invalid address is dropped without a word, even with a replaced opener, so a caller that
    // wants to tell the user must check first, as on_actionHelp_triggered does.
    if (!url.isValid())
        return;
    if (urlOpener())
        urlOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

void MainWindow::setUpAssignmentView()
{
    // The form's page area holds a plain widget until the view takes its place and name.
    m_assignmentView = new MScreenAssignment;
    m_assignmentView->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_assignmentView->setMainWindow(this);
    // takeWidget must come before setWidget: it hands the placeholder back to this code, whereas
    // setWidget would delete a widget still in place and the delete below would then be a second
    // one.
    QWidget* placeholder = ui->scrollArea->takeWidget();
    ui->scrollArea->setWidget(m_assignmentView);
    delete placeholder;
    // Without this the form's pointer would still name the deleted placeholder, and redrawPageView
    // would call into it.
    ui->scrollAreaWidgetContents = m_assignmentView;
    connect(m_assignmentView, &MScreenAssignment::setPicked, m_setList, &MSetList::selectGenerator);
}

void MainWindow::redrawAssignment()
{
    if (m_assignmentView) {
        m_assignmentView->redrawAllPages();
        m_assignmentView->update();
    }
}

void MainWindow::on_actionResetLayout_triggered()
{
    ui->dockWidget->show();
    ui->dockWidget->setFloating(false);
    addDockWidget(Qt::LeftDockWidgetArea, ui->dockWidget);
    ui->mainToolBar->show();
    addToolBar(Qt::TopToolBarArea, ui->mainToolBar);
    const int index = m_zoomCombo->findData(100);
    // Changing the index emits the box's signal, so onZoomComboChanged passes the 100 to the view.
    if (index >= 0)
        m_zoomCombo->setCurrentIndex(index);
}

void MainWindow::on_actionLargeToolbarIcons_triggered(bool checked)
{
    applicationPreferences().largeToolbarIcons = checked ? 1 : 0;
    const QSize size = applicationPreferences().toolbarIconSize(devicePixelRatioF());
    ui->mainToolBar->setIconSize(size);
    m_scrambleButton->setIconSize(size);
}

void MainWindow::on_actionHelp_triggered()
{
    const QUrl url = configuredHelpPage(kHelpHome);
    if (!url.isValid()) {
        documentLog(MLogFile::Information, "Help - no help page: no help site is set up");
        MPrompter::current()->message(this, QMessageBox::Information,
                                      applicationRecord().m_programInfo.m_displayName,
                                      helpSiteMissingText(), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    documentLog(MLogFile::Information, "Help - opening %s", url.toEncoded().constData());
    openUrl(url);
}

void MainWindow::on_actionAbout_triggered()
{
    MAboutBox box(this);
    MPrompter::current()->runDialog(&box);
}

void MainWindow::on_actionGraphAndGraphPaper_triggered()
{
    // show() returns at once, so the window has to outlive this slot; it is created on the heap
    // and deletes itself when closed.
    auto* tool = new MGraphDialog(this);
    tool->setAttribute(Qt::WA_DeleteOnClose);
    tool->show();
}

void MainWindow::onActionNetsOfSolids()
{
    // This one can live on the stack, because runDialog returns only when the dialog is done.
    MNetsOfSolidsUtilityDlg tool(this);
    MPrompter::current()->runDialog(&tool);
}

void MainWindow::on_actionPresentation_View_triggered()
{
    // The presentation starts at the first selected question, otherwise at the document's starting
    // number if a question has it. With numbering from 5 and no selection it opens at 5; with no
    // questions first stays 0 and nothing opens.
    int first = 0;
    const QList<MQuestion*> selection =
        m_assignmentView ? m_assignmentView->selectedQuestions() : QList<MQuestion*>();
    if (!selection.isEmpty())
        first = selection.first()->number();
    else if (document().questionByNumber(document().startNumber()))
        first = document().startNumber();
    if (first < 1)
        return;
    auto* view = new MPresentationView(this, first);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
}
