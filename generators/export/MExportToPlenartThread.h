// One export worker: makes online export records of questions on a pool thread.
#pragma once

#include <QRunnable>

class MExportToPlenartThreadController;

// Made and run by the task MExportToPlenartThreadController::start hands to the generation worker
// pool. It takes jobs from its controller until none is left, making each job's record from the
// job's own copy of the question, while its thread reads the controller's copies of the page
// settings and preferences. It never touches widgets, pixmaps or the document.
class MExportToPlenartThread : public QRunnable
{
public:
    explicit MExportToPlenartThread(MExportToPlenartThreadController* controller);

    void run() override;

private:
    MExportToPlenartThreadController* m_controller;
};
