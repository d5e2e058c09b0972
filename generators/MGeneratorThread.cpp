/*
 * Runs a worker's loop on a pool thread: take a copy from the controller, make one question on it,
 * report the result, and end when either call says so. Random state and page settings belong to
 * the thread, so each run installs them before its first question.
 */
#include "MGeneratorThread.h"

#include "MGenerator.h"
#include "MGeneratorThreadController.h"
#include "MQuestion.h"
#include "RandomNumbers.h"

#include <QtGlobal>

#include <exception>

namespace {

thread_local const MExpQuestion::PageSettings* workerPageSettings = nullptr;

// A topic that throws must not take the program down from a pool thread: its attempt simply
// failed, and the controller books it like any refused question.
MQuestion* makeOneQuestion(MGenerator* copy)
{
    try {
        return copy->generateQuestion();
    } catch (const std::exception& fault) {
        qWarning("Question generation failed: %s", fault.what());
    } catch (...) {
        qWarning("Question generation failed");
    }
    return nullptr;
}

} // namespace

MGeneratorThread::PageSettingsScope::PageSettingsScope(const MExpQuestion::PageSettings* settings)
    : m_previous(workerPageSettings)
{
    workerPageSettings = settings;
}

MGeneratorThread::PageSettingsScope::~PageSettingsScope()
{
    // Restoring the saved pointer rather than null lets scopes nest.
    workerPageSettings = m_previous;
}

MGeneratorThread::MGeneratorThread(MGeneratorThreadController* controller, int seed)
    : m_seed(seed), m_controller(controller)
{
}

const MExpQuestion::PageSettings* MGeneratorThread::currentPageSettings()
{
    return workerPageSettings;
}

void MGeneratorThread::run()
{
    // A later run resumes the random sequence where the last one stopped; seeding again would
    // repeat the same draws.
    if (m_hasRun)
        setThreadRandState(m_randomState);
    else
        threadSrand(quint32(m_seed));
    m_hasRun = true;
    m_randomState = threadRandState();
    // Declared before its scope and so destroyed after it: the thread's pointer never outlives the
    // snapshot.
    const MExpQuestion::PageSettings snapshot = m_controller->pageSettingsSnapshot();
    PageSettingsScope pageSettings(&snapshot);
    const MPreferenceValues preferences = m_controller->preferencesSnapshot();
    MPreferenceValues::ThreadCopyScope preferencesCopy(&preferences);
    for (;;) {
        MGenerationJob* job = nullptr;
        MGenerator* copy = m_controller->nextJob(this, job);
        if (!copy)
            return;
        MQuestion* question = makeOneQuestion(copy);
        // Saved before reporting, because a false answer returns at once and the next run starts
        // from this state.
        m_randomState = threadRandState();
        if (!m_controller->reportResult(this, job, copy, question))
            return;
    }
}
