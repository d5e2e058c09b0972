// The modal progress dialog of generating additional questions for an online assignment.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

class MPlenartGenerateAdditionalFailedDlg;
class MPlenartGenerateAdditionalQuestionsThreadController;
class QLabel;
class QProgressBar;
class QShowEvent;
class QVBoxLayout;

// Starts its controller's workers when it is shown and counts the questions made. When a pass
// ends short it asks with MPlenartGenerateAdditionalFailedDlg: keep trying (the controller
// retries, the dialog stays), go on with what was made (accepted) or cancel the posting
// (rejected). Escape does nothing and there is no title-bar button. The controller is not owned.
class MPlenartGenerateAdditionalQuestionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MPlenartGenerateAdditionalQuestionsDialog(QWidget* parent);

    void setController(MPlenartGenerateAdditionalQuestionsThreadController* controller);

    // Runs the shortfall dialog modally and returns its result; tests answer it themselves.
    using ShortfallPrompt = std::function<int(MPlenartGenerateAdditionalFailedDlg&)>;
    void setShortfallPrompt(ShortfallPrompt prompt);

    QLabel* status() const { return m_ui.status; }
    QProgressBar* progressBar() const { return m_ui.progressBar; }

public slots:
    void onProgress(int done, int total);
    void onFinished(int made, int total);
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setupForm();

    QPointer<MPlenartGenerateAdditionalQuestionsThreadController> m_controller;
    ShortfallPrompt m_prompt;
    bool m_started = false;
    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        QLabel* status = nullptr;
        QProgressBar* progressBar = nullptr;
    } m_ui;
};
