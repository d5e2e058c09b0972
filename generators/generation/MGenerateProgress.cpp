/*
 * Runs a generation from the dialog's showing to its acceptance. showEvent starts the controller,
 * whose progress signals then move the label and bar. onFinished either calls retry and stays open
 * for another finished signal, or calls finish and accepts.
 */
#include "MGenerateProgress.h"

#include "MRegenerateFailedDlg.h"
#include "MRegenerateThreadController.h"
#include "ui_MGenerateProgress.h"

#include <algorithm>

MGenerateProgress::MGenerateProgress(MRegenerateThreadController* controller, QWidget* parent,
                                     bool offerRetry)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_ui(std::make_unique<Ui::MGenerateProgress>()), m_controller(controller),
      m_offerRetry(offerRetry), m_retryPrompt(&MGenerateProgress::askToKeepTrying)
{
    m_ui->setupUi(this);
    // setupUi leaves the flags alone, but be explicit: no close, minimise or help button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // Holds the dialog at its size hint, so the user cannot resize it and it follows the label's
    // text.
    m_ui->verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
    // The signals come from worker threads, so the automatic connection queues them.
    connect(m_controller, &MRegenerateThreadController::progress, this,
            &MGenerateProgress::onProgress);
    connect(m_controller, &MRegenerateThreadController::finished, this,
            &MGenerateProgress::onFinished);
}

MGenerateProgress::~MGenerateProgress() = default;

void MGenerateProgress::setRetryPrompt(RetryPrompt prompt)
{
    m_retryPrompt = prompt ? std::move(prompt) : RetryPrompt(&MGenerateProgress::askToKeepTrying);
}

int MGenerateProgress::askToKeepTrying(QWidget* parent, int done, int /*total*/)
{
    MRegenerateFailedDlg dialog(parent);
    dialog.setNumGenerated(done);
    return dialog.exec();
}

void MGenerateProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // start returns the total, which gives the bar its range before any queued progress signal is
    // handled.
    onProgress(0, m_controller->start());
}

void MGenerateProgress::onProgress(int done, int total)
{
    // Names the question being made, one past those done: 3 of 10 shows #4, 10 of 10 stays at #10,
    // and a total of 0 shows #0.
    int shown = std::min(done + 1, total);
    if (shown < 1)
        shown = 0;
    m_ui->label->setText(tr("Generating question #%1 of %2...").arg(shown).arg(total));
    m_ui->progressBar->setMaximum(total);
    m_ui->progressBar->setValue(done);
}

void MGenerateProgress::onFinished(int done, int total)
{
    if (m_offerRetry && done < total) {
        onProgress(done, total);
        if (m_retryPrompt(this, done, total) == MRegenerateFailedDlg::kKeepTrying) {
            m_controller->retry();
            return;
        }
    }
    // Comes before accept, so the sets already hold their new questions when the dialog closes.
    m_controller->finish();
    accept();
}

void MGenerateProgress::reject() {}
