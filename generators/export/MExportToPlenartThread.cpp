#include "MExportToPlenartThread.h"

#include "MExpQuestion.h"
#include "MExportToPlenartThreadController.h"
#include "MGeneratorThread.h"
#include "MPlenartExportJob.h"
#include "MPlenartQuestion.h"

#include <QtGlobal>

#include <exception>

namespace {

// A question that cannot be exported (a drawing that throws, no image key installed) must not
// take the program down from a pool thread: its job simply has no record.
void makeRecord(MPlenartExportJob& job)
{
    try {
        job.result.reset(job.question->makeExportRecord());
        if (job.result && job.isCustom)
            job.result->setModifiedByUser(true);
    } catch (const std::exception& fault) {
        qWarning("Question export failed: %s", fault.what());
        job.result.reset();
    } catch (...) {
        qWarning("Question export failed");
        job.result.reset();
    }
    job.failed = !job.result;
}

} // namespace

MExportToPlenartThread::MExportToPlenartThread(MExportToPlenartThreadController* controller)
    : m_controller(controller)
{
}

void MExportToPlenartThread::run()
{
    {
        const MExpQuestion::PageSettings pageSettings = m_controller->pageSettingsSnapshot();
        MGeneratorThread::PageSettingsScope pageScope(&pageSettings);
        const MPreferenceValues preferences = m_controller->preferencesSnapshot();
        MPreferenceValues::ThreadCopyScope preferencesScope(&preferences);
        MPlenartExportJob* job = nullptr;
        while ((job = m_controller->takeNextJob(job)))
            makeRecord(*job);
    }
    m_controller->workerLeft();
}
