#include "MGeneratorThread.h"

#include "MAttemptWatch.h"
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

// A worker's watch over one attempt. The attempt is withdrawn once its job has every place
// claimed (another attempt made the question first) or the run is being stopped. Past its slow
// mark it asks the controller, once, to have workers that left help with spare attempts; the
// clock is read every few draws only.
class AttemptWatch final : public MAttemptWatch
{
public:
    AttemptWatch(MGeneratorThreadController* controller, MGenerationJob* job, MGenerator* copy,
                 qint64 slowAt)
        : m_controller(controller), m_job(job), m_copy(copy), m_slowAt(slowAt)
    {
    }

    bool withdrawn() override
    {
        if (m_controller->attemptWithdrawn(*m_job))
            return true;
        if (!m_helpAsked && ++m_draws % kDrawsPerClockReading == 0 &&
            m_controller->now() >= m_slowAt) {
            m_helpAsked = true;
            m_controller->askForHelp(m_job, m_copy);
        }
        return false;
    }

private:
    static constexpr unsigned kDrawsPerClockReading = 16;

    MGeneratorThreadController* m_controller;
    MGenerationJob* m_job;
    MGenerator* m_copy;
    qint64 m_slowAt;
    unsigned m_draws = 0;
    bool m_helpAsked = false;
};

} // namespace

MGeneratorThread::PageSettingsScope::PageSettingsScope(const MExpQuestion::PageSettings* settings)
    : m_previous(workerPageSettings)
{
    workerPageSettings = settings;
}

MGeneratorThread::PageSettingsScope::~PageSettingsScope()
{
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
    if (m_hasRun)
        setThreadRandState(m_randomState);
    else
        threadSrand(quint32(m_seed));
    m_hasRun = true;
    m_randomState = threadRandState();
    const MExpQuestion::PageSettings snapshot = m_controller->pageSettingsSnapshot();
    PageSettingsScope pageSettings(&snapshot);
    const MPreferenceValues preferences = m_controller->preferencesSnapshot();
    MPreferenceValues::ThreadCopyScope preferencesCopy(&preferences);
    MGenerationJob* job = nullptr;
    qint64 slowAt = 0;
    MGenerator* copy = m_controller->nextJob(this, job, slowAt);
    while (copy) {
        MQuestion* question = nullptr;
        {
            AttemptWatch watch(m_controller, job, copy, slowAt);
            MAttemptWatch::Scope watching(&watch);
            question = makeOneQuestion(copy);
        }
        m_randomState = threadRandState();
        MGenerationJob* attempted = job;
        copy = m_controller->reportResult(this, attempted, copy, question, job, slowAt);
    }
}
