// The update wizard's first page: runs the check with a busy bar and moves on by its outcome.
#pragma once

#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizardPage.h"

class QProgressBar;

class MWinUpdateWizardPageCheck : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageCheck(QWidget* parent);

    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override;

    MWinUpdateCheckTask* task() const { return m_task; }

public slots:
    void beginTask();
    void taskFinished(MWinUpdateCheckTask::Outcome outcome);

private:
    QProgressBar* m_progressBar = nullptr;
    MWinUpdateCheckTask* m_task = nullptr;
    // Until the check ends, a failure.
    int m_nextId = 4;
};
