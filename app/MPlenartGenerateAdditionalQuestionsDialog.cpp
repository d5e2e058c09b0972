/*
 * Runs the controller's workers behind a progress display and turns their outcome into accepted or
 * rejected. The controller has to be set before the dialog is shown, because showEvent() is what
 * starts it. Its signals then drive onProgress() and onFinished(), and a retry leads back to the
 * same two slots. The dialog closes only from onFinished(), since reject() is empty.
 */
#include "MPlenartGenerateAdditionalQuestionsDialog.h"

#include "MPlenartGenerateAdditionalFailedDlg.h"
#include "MPlenartGenerateAdditionalQuestionsThreadController.h"

#include <QLabel>
#include <QProgressBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

MPlenartGenerateAdditionalQuestionsDialog::MPlenartGenerateAdditionalQuestionsDialog(
    QWidget* parent)
    : QDialog(parent)
{
    setupForm();
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
}

void MPlenartGenerateAdditionalQuestionsDialog::setupForm()
{
    setObjectName(QStringLiteral("MPlenartGenerateAdditionalQuestionsDialog"));
    resize(304, 64);
    setWindowTitle(tr("Additional Questions"));
    m_ui.verticalLayout = new QVBoxLayout(this);
    m_ui.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_ui.verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_ui.status = new QLabel(tr("Generating additional question #1..."), this);
    m_ui.status->setObjectName(QStringLiteral("status"));
    m_ui.status->setMinimumWidth(280);
    m_ui.progressBar = new QProgressBar(this);
    m_ui.progressBar->setObjectName(QStringLiteral("progressBar"));
    m_ui.progressBar->setValue(0);
    m_ui.progressBar->setTextVisible(false);
    m_ui.verticalLayout->addWidget(m_ui.status);
    m_ui.verticalLayout->addWidget(m_ui.progressBar);
}

void MPlenartGenerateAdditionalQuestionsDialog::setController(
    MPlenartGenerateAdditionalQuestionsThreadController* controller)
{
    // Without this a replaced controller would go on driving the progress bar and could still end
    // the dialog.
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (!controller)
        return;
    // The signals come from worker threads: queued, they reach this dialog on the GUI thread.
    connect(controller, &MGeneratorThreadController::progress, this,
            &MPlenartGenerateAdditionalQuestionsDialog::onProgress, Qt::QueuedConnection);
    connect(controller, &MGeneratorThreadController::finished, this,
            &MPlenartGenerateAdditionalQuestionsDialog::onFinished, Qt::QueuedConnection);
}

void MPlenartGenerateAdditionalQuestionsDialog::setShortfallPrompt(ShortfallPrompt prompt)
{
    m_prompt = std::move(prompt);
}

void MPlenartGenerateAdditionalQuestionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog hidden and shown again must not start the workers twice.
    if (m_started || !m_controller)
        return;
    // Set only when there is a controller to start, so a dialog shown without one can still start
    // at a later show.
    m_started = true;
    // start() returns the number of questions to make. The controller's signals are queued, so
    // this first display comes before any progress they report.
    onProgress(0, m_controller->start());
}

void MPlenartGenerateAdditionalQuestionsDialog::onProgress(int done, int total)
{
    // The label names the question being worked on, the bar counts those finished: 2 done of 5
    // shows #3, and 5 of 5 stays at #5 instead of #6.
    const int shown = std::max(0, std::min(done + 1, total));
    m_ui.status->setText(tr("Generating additional question #%1 of %2...").arg(shown).arg(total));
    // The maximum comes first because QProgressBar ignores a value outside its range: 120 of 150
    // would be lost against the default maximum of 100.
    m_ui.progressBar->setMaximum(total);
    m_ui.progressBar->setValue(done);
}

void MPlenartGenerateAdditionalQuestionsDialog::onFinished(int made, int total)
{
    // A total of 0 also ends here, as accepted.
    if (made >= total) {
        accept();
        return;
    }
    onProgress(made, total);
    const QStringList warnings =
        m_controller ? m_controller->missingQuestionWarnings() : QStringList();
    MPlenartGenerateAdditionalFailedDlg failed(this);
    failed.setNumGenerated(made, total);
    failed.setWarnings(warnings);
    const int result = m_prompt ? m_prompt(failed) : failed.exec();
    // The prompt runs an event loop in which the controller may be destroyed, so the guarded
    // pointer is tested again. If it is gone, "keep trying" falls through to the last branch and
    // the dialog is rejected.
    if (result == MPlenartGenerateAdditionalFailedDlg::kKeepTrying && m_controller)
        m_controller->retry();
    else if (result == 1)
        accept();
    else
        QDialog::done(Rejected);
}

void MPlenartGenerateAdditionalQuestionsDialog::reject() {}
