/*
 * Runs the export jobs through a small pool of workers and hands the finished records over in a
 * fixed order. Jobs move from the pending list to a worker and then to the done list, and each
 * move is made under the mutex in takeNextJob. Two counts follow the workers: m_running falls when
 * a worker gets no further job and decides who is last, while m_activeWorkers falls when it has
 * let go of the controller and decides when destruction may go on.
 */
#include "MExportToPlenartThreadController.h"

#include "MExportToPlenartThread.h"
#include "MGenerationWorkerPool.h"
#include "MGenerator.h"
#include "MPlenartExportJob.h"
#include "MPlenartQuestion.h"
#include "MPlenartQuestionSet.h"

#include <QHash>
#include <QThread>

#include <algorithm>
#include <cmath>

MExportToPlenartThreadController::MExportToPlenartThreadController(QObject* parent)
    : QObject(parent)
{
}

MExportToPlenartThreadController::~MExportToPlenartThreadController()
{
    // The wait also covers tasks that were handed out but have not begun, since they are counted
    // in start. A worker's current job comes back through takeNextJob into m_done, so the two
    // lists hold every job by the time they are deleted.
    std::unique_lock<std::mutex> lock(m_mutex);
    m_stopping = true;
    m_workersChanged.wait(lock, [this] { return m_activeWorkers == 0; });
    qDeleteAll(m_pending);
    qDeleteAll(m_done);
}

void MExportToPlenartThreadController::addJobs(MGenerator* set, MPlenartQuestionSet* record)
{
    if (!set || !record)
        return;
    const bool isCustom = set->className() == "MCustomQuestionGenerator";
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_started)
        return;
    // m_jobsAdded runs on across sets, which gives each job a unique place in the order of adding.
    for (int i = 0; i < set->questionCount(); ++i) {
        // Only math-list questions make export records.
        if (const auto* question = dynamic_cast<const MExpQuestion*>(set->questionAt(i)))
            m_pending.append(new MPlenartExportJob(record, *question, isCustom, m_jobsAdded++));
    }
}

void MExportToPlenartThreadController::setMaxWorkers(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_maxWorkers = std::max(0, count);
}

void MExportToPlenartThreadController::setTaskStarter(TaskStarter starter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_starter = std::move(starter);
}

void MExportToPlenartThreadController::setClock(Clock clock)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = std::move(clock);
}

void MExportToPlenartThreadController::start()
{
    // The page settings source may read the live document, and the preferences may change
    // under a dialog: both are copied here, on the GUI thread, before any worker exists.
    const MExpQuestion::PageSettings pageSettings = MExpQuestion::pageSettings();
    const MPreferenceValues preferences = MPreferenceValues::current();

    bool emptyRun = false;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // A second call ends here and leaves the first run's copies and clock untouched.
        if (m_started)
            return;
        m_started = true;
        m_pageSettings = pageSettings;
        m_preferences = preferences;
        if (m_clock)
            m_clockOrigin = m_clock();
        else
            m_timer.start();
        // No more workers than jobs: with a limit of 8, 3 jobs get 3 workers and 100 jobs get 8.
        const int most = m_maxWorkers > 0 ? m_maxWorkers : std::max(1, QThread::idealThreadCount());
        const int workers = std::min(m_pending.size(), most);
        for (int i = 0; i < workers; ++i) {
            // Both counts go up before the task is handed over and while the mutex is held, so a
            // quick worker cannot see m_running at 0 while others are still being started.
            ++m_running;
            ++m_activeWorkers;
            auto task = [this] {
                MExportToPlenartThread worker(this);
                worker.run();
            };
            // The starter is called with the mutex held and must only queue the task: run within
            // this call, the task would try to lock the same mutex again in preferencesSnapshot or
            // takeNextJob.
            if (m_starter)
                m_starter(task);
            else
                MGenerationWorkerPool::instance().start(task);
        }
        // Without jobs there is no worker to be the last one, so the run is closed here.
        if (m_pending.isEmpty()) {
            m_isFinished = true;
            emptyRun = true;
        }
    }
    // Emitted after the mutex is released, so a directly connected receiver can call isFinished.
    if (emptyRun)
        emit finished(0, 0);
}

MPlenartExportJob* MExportToPlenartThreadController::takeNextJob(MPlenartExportJob* finishedJob)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (finishedJob)
        m_done.append(finishedJob);
    // The finished job has already been booked above, so it is still deleted with the others;
    // nothing is delivered or emitted on this path.
    if (m_stopping) {
        --m_running;
        return nullptr;
    }
    MPlenartExportJob* next = nullptr;
    if (m_pending.isEmpty())
        --m_running;
    else
        next = m_pending.takeFirst();

    // With 3 jobs and 2 workers, once each worker holds a job, the next two bookings report 1 of 3
    // and 2 of 3; the third finds m_running at 0 and finishes with 3 of 3.
    const int total = m_pending.size() + m_running + m_done.size();
    const bool last = m_running == 0;
    if (last) {
        // Delivery comes before the flag, under the same lock, so whoever sees isFinished true
        // finds the set records filled.
        deliverResults();
        m_isFinished = true;
    }
    const int done = last ? total : m_done.size();
    // Handed over before the mutex is let go, so signals leave in the order they were booked.
    std::lock_guard<std::mutex> emitting(m_signalMutex);
    lock.unlock();
    if (last)
        emit finished(done, total);
    else
        emit progress(done, total);
    return next;
}

void MExportToPlenartThreadController::workerLeft()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_activeWorkers;
    // Under the mutex: the destructor cannot pass its wait before this call is over.
    m_workersChanged.notify_all();
}

void MExportToPlenartThreadController::deliverResults()
{
    // Sets in the order they were added, then each set's questions by number.
    QHash<const MPlenartQuestionSet*, int> setOrder;
    // Jobs finish in any order, so each set is keyed by its smallest job order: sets with jobs 0
    // to 2 and 3 to 4 get the keys 0 and 3.
    for (const MPlenartExportJob* job : qAsConst(m_done)) {
        auto it = setOrder.find(job->set);
        if (it == setOrder.end())
            setOrder.insert(job->set, job->order);
        else
            *it = std::min(*it, job->order);
    }
    QList<MPlenartExportJob*> ordered = m_done;
    std::sort(ordered.begin(), ordered.end(),
              [&setOrder](const MPlenartExportJob* a, const MPlenartExportJob* b) {
                  const int setA = setOrder.value(a->set), setB = setOrder.value(b->set);
                  if (setA != setB)
                      return setA < setB;
                  if (a->number != b->number)
                      return a->number < b->number;
                  // The unique job order settles equal numbers, so the result does not depend on
                  // which worker was faster.
                  return a->order < b->order;
              });
    for (MPlenartExportJob* job : ordered) {
        // release passes the record to the set, so deleting the job later leaves it alone. A job
        // without a record only raises the failure count.
        if (job->result)
            job->set->questions.append(job->result.release());
        else
            ++m_failures;
    }
}

// For callers that hold the mutex already. Gives 0 before start, with either time source.
qint64 MExportToPlenartThreadController::elapsedNsLocked() const
{
    if (m_clock)
        return m_started ? m_clock() - m_clockOrigin : 0;
    return m_timer.isValid() ? m_timer.nsecsElapsed() : 0;
}

bool MExportToPlenartThreadController::isFinished() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_isFinished;
}

qint64 MExportToPlenartThreadController::elapsedMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return elapsedNsLocked() / 1000000;
}

qint64 MExportToPlenartThreadController::remainingMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_isFinished)
        return 0;
    if (m_done.isEmpty())
        return 1000;
    // Elapsed time is wall time, so the mean already reflects workers running side by side: 4 jobs
    // done in 2000 ms give 500 ms each, and 6 jobs left give 3000.
    const double perJob = double(elapsedNsLocked()) / (double(m_done.size()) * 1000000.0);
    const double estimate = std::round(perJob * double(m_pending.size() + m_running));
    // At least 1, because 0 is the answer for a finished run.
    return std::max<qint64>(1, qint64(estimate));
}

int MExportToPlenartThreadController::failureCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failures;
}

int MExportToPlenartThreadController::jobCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobsAdded;
}

// Returns a copy, so the worker reads its settings without holding the mutex while it makes
// records.
MExpQuestion::PageSettings MExportToPlenartThreadController::pageSettingsSnapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pageSettings;
}

MPreferenceValues MExportToPlenartThreadController::preferencesSnapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_preferences;
}
