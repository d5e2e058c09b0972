// The modal "Generating..." dialog shown while workers make questions; it cannot be cancelled.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class MRegenerateThreadController;

namespace Ui {
class MGenerateProgress;
}

// Showing the dialog starts the controller; its progress and finished signals move the label
// and bar. When a pass ends short and retries are offered, the teacher is asked (by default with
// MRegenerateFailedDlg) whether to keep trying; otherwise, or after Ok, the controller's finish
// puts the new questions into their sets and the dialog accepts. Escape is ignored and the title
// bar has no buttons. Does not own the controller, which must outlive it.
class MGenerateProgress : public QDialog
{
    Q_OBJECT

public:
    // Asked over the progress dialog when a pass ends with done < total; returns the result of
    // MRegenerateFailedDlg (kKeepTrying to try again).
    using RetryPrompt = std::function<int(QWidget* parent, int done, int total)>;

    MGenerateProgress(MRegenerateThreadController* controller, QWidget* parent, bool offerRetry);
    ~MGenerateProgress() override;

    // Replaces the modal question, so tests never block; an empty prompt restores the dialog.
    void setRetryPrompt(RetryPrompt prompt);
    // The default prompt: MRegenerateFailedDlg, run modally.
    static int askToKeepTrying(QWidget* parent, int done, int total);

public slots:
    void onProgress(int done, int total);
    void onFinished(int done, int total);
    // Does nothing: generation cannot be abandoned half-way.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::MGenerateProgress> m_ui;
    MRegenerateThreadController* m_controller;
    bool m_offerRetry;
    RetryPrompt m_retryPrompt;
};
