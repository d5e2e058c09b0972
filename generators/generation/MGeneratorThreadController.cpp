#include "MGeneratorThreadController.h"

#include "MGenerationJob.h"
#include "MGenerationWorkerPool.h"
#include "MGenerator.h"
#include "MGeneratorThread.h"
#include "MQuestion.h"
#include "RandomNumbers.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

namespace {

std::atomic<int> defaultPoolThreadCount{0};

// The machine's cores, asked once: the answer comes from a system call that reads the kernel's
// processor list, and every controller would otherwise pay it again.
int machineThreadCount()
{
    static const int count = std::max(QThread::idealThreadCount(), 1);
    return count;
}

} // namespace

MGeneratorThreadController::MGeneratorThreadController(QObject* parent)
    : QObject(parent), m_poolThreadCount(machineThreadCount())
{
    if (const int count = defaultPoolThreadCount.load(); count > 0)
        m_poolThreadCount = count;
}

MGeneratorThreadController::~MGeneratorThreadController()
{
    shutDown();
    qDeleteAll(m_workers);
    m_workers.clear();
    qDeleteAll(m_jobs);
    m_jobs.clear();
}

void MGeneratorThreadController::shutDown()
{
    {
        // A running worker sees the flag at its next word with the controller and leaves.
        std::lock_guard<MAdaptiveMutex> lock(m_mutex);
        m_stopping = true;
    }
    // Signals booked before the stop may still be on their way out; none is emitted from now on.
    {
        std::lock_guard<MAdaptiveMutex> signalLock(m_signalMutex);
        m_silenced = true;
    }
    // Workers in the middle of a question come back through reportResult, which now discards
    // it; the jobs and copies they use stay alive until every worker has ended.
    {
        std::unique_lock<std::mutex> running(m_runningMutex);
        m_runningChanged.wait(running, [this] { return m_runningWorkers == 0; });
    }
    // Orders everything the workers booked before whatever the destructors free next.
    std::lock_guard<MAdaptiveMutex> lock(m_mutex);
}

// ---- Set-up (GUI thread) ----

int MGeneratorThreadController::poolThreadCount() const
{
    return m_poolThreadCount;
}

void MGeneratorThreadController::setPoolThreadCount(int count)
{
    m_poolThreadCount = std::max(count, 1);
}

void MGeneratorThreadController::setStallLimit(qint64 milliseconds)
{
    std::lock_guard<MAdaptiveMutex> lock(m_mutex);
    m_stallLimit = milliseconds;
}

void MGeneratorThreadController::setDefaultPoolThreadCount(int count)
{
    defaultPoolThreadCount.store(std::max(count, 0));
}

void MGeneratorThreadController::setClock(Clock clock)
{
    std::lock_guard<MAdaptiveMutex> lock(m_mutex);
    m_externalClock = std::move(clock);
}

qint64 MGeneratorThreadController::stallLimit() const
{
    std::lock_guard<MAdaptiveMutex> lock(m_mutex);
    return m_stallLimit;
}

int MGeneratorThreadController::totalWanted() const
{
    std::lock_guard<MAdaptiveMutex> lock(m_mutex);
    return m_totalWanted;
}

int MGeneratorThreadController::totalDone() const
{
    std::lock_guard<MAdaptiveMutex> lock(m_mutex);
    return m_totalDone;
}

int MGeneratorThreadController::workerCount() const
{
    std::lock_guard<MAdaptiveMutex> lock(m_mutex);
    return m_workerCount;
}

void MGeneratorThreadController::addJob(MGenerator* set, int count)
{
    if (!set || count <= 0)
        return;
    auto* job = new MGenerationJob(set, count, m_poolThreadCount);
    {
        // Nothing runs yet; the lock only keeps the fields' publication ordered for the workers.
        std::lock_guard<MAdaptiveMutex> lock(m_mutex);
        m_jobs.append(job);
        m_totalWanted += count;
    }
    // Copying large sets can take a while; keep the window painted meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

MExpQuestion::PageSettings MGeneratorThreadController::pageSettingsSnapshot() const
{
    std::lock_guard<MAdaptiveMutex> lock(m_mutex);
    return m_pageSettings;
}

MPreferenceValues MGeneratorThreadController::preferencesSnapshot() const
{
    std::lock_guard<MAdaptiveMutex> lock(m_mutex);
    return m_preferences;
}

int MGeneratorThreadController::start()
{
    // The source may read the live document, so it is read here, before any worker exists.
    const MExpQuestion::PageSettings settings = MExpQuestion::pageSettings();
    // Likewise the preferences: a dialog may change them on the GUI thread while workers run.
    const MPreferenceValues preferences = MPreferenceValues::current();

    WorkersToRun crew;
    {
        std::lock_guard<MAdaptiveMutex> lock(m_mutex);
        if (m_started || m_stopping)
            return m_totalWanted;
        m_started = true;
        m_pageSettings = settings;
        m_preferences = preferences;
        m_clock.start();
        m_workerCount = std::min(m_totalWanted, m_poolThreadCount);
        for (int i = 0; i < m_workerCount; ++i) {
            auto* worker = new MGeneratorThread(this, threadRand());
            m_workers.append(worker);
            enlistWorker(worker, crew);
        }
        if (m_workerCount == 0)
            postFinished();
    }
    // The workers are handed to the pool with the mutex released: a worker that starts at once
    // takes the mutex for its snapshots and its first job, and would otherwise sleep until the
    // whole crew is handed over. Every worker counts as busy already, so none can end the pass
    // before the last one is running, and nothing on this thread can stop the run meanwhile.
    runOnPool(crew);
    return m_totalWanted;
}

void MGeneratorThreadController::runOnPool(const WorkersToRun& workers)
{
    if (workers.isEmpty())
        return;
    {
        // Counted before any of them can end: shutDown waits for the count to reach zero.
        std::lock_guard<std::mutex> running(m_runningMutex);
        m_runningWorkers += workers.size();
    }
    std::vector<MGenerationWorkerPool::Task> tasks;
    tasks.reserve(size_t(workers.size()));
    for (MGeneratorThread* worker : workers) {
        // The worker counts as ended only once its thread is back in the pool, so that a run
        // started right after this controller is gone finds the thread free.
        auto returned = [this] {
            std::lock_guard<std::mutex> running(m_runningMutex);
            if (--m_runningWorkers == 0)
                m_runningChanged.notify_all();
        };
        tasks.push_back(MGenerationWorkerPool::Task{[worker] { worker->run(); }, returned});
    }
    MGenerationWorkerPool::instance().startAll(std::move(tasks));
}

void MGeneratorThreadController::retry()
{
    WorkersToRun woken;
    {
        std::lock_guard<MAdaptiveMutex> lock(m_mutex);
        retryLocked(woken);
    }
    runOnPool(woken);
}

void MGeneratorThreadController::retryLocked(WorkersToRun& woken)
{
    if (!m_started || m_stopping)
        return;
    m_stallLimit += kRetryStallStep;
    for (MGenerationJob* job : qAsConst(m_jobs)) {
        if (job->parked) {
            job->lastSuccess = 0;
            job->parked = false;
        }
    }
    // Only workers that left are run again: a busy one takes the work up itself.
    if (m_totalDone < m_totalWanted)
        enlistIdleWorkers(woken);
    // With nobody woken, no worker would ever end this pass; the dialog must still hear of it.
    if (m_busyWorkers == 0)
        postFinished();
}

// ---- Worker side ----

qint64 MGeneratorThreadController::now() const
{
    // 0 marks a job nobody took yet, so the clock's first millisecond counts as 1.
    const qint64 elapsed = m_externalClock ? m_externalClock() : m_clock.elapsed();
    return std::max<qint64>(elapsed, 1);
}

void MGeneratorThreadController::enlistWorker(MGeneratorThread* worker, WorkersToRun& toRun)
{
    m_workerState.insert(worker, kBusy);
    ++m_busyWorkers;
    toRun.append(worker);
}

void MGeneratorThreadController::sendAway(MGeneratorThread* worker)
{
    m_workerState.insert(worker, kIdle);
    --m_busyWorkers;
}

void MGeneratorThreadController::postFinished()
{
    const int done = m_totalDone;
    const int total = m_totalWanted;
    QMetaObject::invokeMethod(
        this, [this, done, total] { emit finished(done, total); }, Qt::QueuedConnection);
}

MGeneratorThreadController::BookedSignal
MGeneratorThreadController::bookSignal(BookedSignal::Kind kind)
{
    BookedSignal signal;
    signal.kind = kind;
    signal.done = m_totalDone;
    signal.total = m_totalWanted;
    signal.order = ++m_signalsBooked;
    return signal;
}

void MGeneratorThreadController::emitBooked(const BookedSignal& signal)
{
    if (signal.kind == BookedSignal::None)
        return;
    // Emitting posts an event to each receiver's thread, which takes that thread's event-queue
    // lock; under the bookkeeping mutex every other worker would wait for it. The order of
    // bookings is kept here instead: a progress overtaken by a later signal is stale, and is
    // dropped so that nothing of a pass arrives after its finished. A finished is never
    // dropped; no signal is booked after it until retry, which follows its arrival.
    std::lock_guard<MAdaptiveMutex> lock(m_signalMutex);
    if (m_silenced)
        return;
    if (signal.kind == BookedSignal::Progress && signal.order < m_signalsEmitted)
        return;
    m_signalsEmitted = std::max(m_signalsEmitted, signal.order);
    if (signal.kind == BookedSignal::Progress)
        emit progress(signal.done, signal.total);
    else
        emit finished(signal.done, signal.total);
}

MGenerator* MGeneratorThreadController::nextJob(MGeneratorThread* worker, MGenerationJob*& taken,
                                                qint64& slowAt)
{
    BookedSignal signal;
    MGenerator* copy = nullptr;
    {
        std::lock_guard<MAdaptiveMutex> lock(m_mutex);
        copy = takeJobLocked(worker, taken, slowAt, signal);
    }
    emitBooked(signal);
    return copy;
}

MGenerator* MGeneratorThreadController::takeJobLocked(MGeneratorThread* worker,
                                                      MGenerationJob*& taken, qint64& slowAt,
                                                      BookedSignal& finishedSignal)
{
    if (!m_stopping) {
        // Questions nobody makes yet come first, in job order. Once every missing question
        // is in flight, a worker that would otherwise leave may make a spare attempt at one
        // of them: where many attempts are refused (duplicates, invalid questions), the
        // last questions of a job would else be left to as few workers as they number.
        // A spare attempt that finishes after its job is full is refused unoffered.
        for (const bool spare : {false, true}) {
            for (MGenerationJob* job : qAsConst(m_jobs)) {
                if (spare ? !job->takesSpareAttempt() : job->remaining() <= 0)
                    continue;
                // A job has a copy per question in flight up to its number of copies; one
                // without copies (its class could not be re-created) is passed over and
                // ends the pass short.
                const qint64 time = now();
                MGenerator* copy = job->takeFreeCopy(time);
                if (!copy)
                    continue;
                ++job->inFlight;
                if (job->lastSuccess == 0)
                    job->lastSuccess = time;
                slowAt = time + job->slowAfter();
                taken = job;
                return copy;
            }
        }
    }
    sendAway(worker);
    if (m_busyWorkers == 0 && !m_stopping)
        finishedSignal = bookSignal(BookedSignal::Finished);
    taken = nullptr;
    return nullptr;
}

MGenerator* MGeneratorThreadController::reportResult(MGeneratorThread* worker, MGenerationJob* job,
                                                     MGenerator* copy, MQuestion* question,
                                                     MGenerationJob*& next, qint64& slowAt)
{
    // A question finished after its job has every question it wants (a spare attempt that lost
    // the race) is refused unoffered. Otherwise the set's own checks compare it with every
    // question it took so far; they run before the booking so that the other workers never wait
    // for them. The job's set is fixed when the job is made.
    bool success = false;
    bool surplus = false;
    if (question && job && job->placesTaken()) {
        delete question;
        surplus = true;
    } else if (question && job) {
        success = acceptQuestion(*job, question);
    }
    next = nullptr;
    BookedSignal progressSignal;
    BookedSignal finishedSignal;
    WorkersToRun woken;
    MGenerator* nextCopy = nullptr;
    {
        std::lock_guard<MAdaptiveMutex> lock(m_mutex);
        if (job) {
            if (const qint64 takenAt = job->releaseCopy(copy); takenAt > 0)
                job->noteAttemptTime(now() - takenAt);
            --job->inFlight;
        }
        if (!job || m_stopping) {
            // Stopping: the worker leaves, and nothing is booked any more.
            sendAway(worker);
            return nullptr;
        }
        if (!surplus)
            job->noteOutcome(success);
        bookResult(job, success, woken);
        if (success)
            progressSignal = bookSignal(BookedSignal::Progress);
        // The next job is taken under the same lock; the pass ends when the last worker finds
        // nothing there.
        nextCopy = takeJobLocked(worker, next, slowAt, finishedSignal);
    }
    emitBooked(progressSignal);
    emitBooked(finishedSignal);
    // This worker still counts as running, so the controller outlives the hand-over.
    runOnPool(woken);
    return nextCopy;
}

void MGeneratorThreadController::askForHelp(MGenerationJob* job, MGenerator* copy)
{
    WorkersToRun woken;
    {
        std::lock_guard<MAdaptiveMutex> lock(m_mutex);
        if (m_stopping || !job->markSlow(copy))
            return;
        if (job->takesSpareAttempt())
            enlistIdleWorkers(woken);
    }
    // The asking worker still counts as running, so the controller outlives the hand-over.
    runOnPool(woken);
}

bool MGeneratorThreadController::attemptWithdrawn(const MGenerationJob& job) const
{
    return m_stopping.load(std::memory_order_relaxed) || job.placesTaken();
}

void MGeneratorThreadController::bookResult(MGenerationJob* job, bool success, WorkersToRun& woken)
{
    if (success) {
        ++job->done;
        ++m_totalDone;
        job->lastSuccess = now();
        if (job->parked) {
            // A question still in flight when the job was parked proved it can produce after
            // all: its work comes back and workers that left take it up.
            job->parked = false;
            if (job->done < job->wanted)
                enlistIdleWorkers(woken);
        }
    } else if (!job->parked && job->done < job->wanted && now() - job->lastSuccess > m_stallLimit) {
        job->parked = true;
    }
}

void MGeneratorThreadController::enlistIdleWorkers(WorkersToRun& woken)
{
    for (MGeneratorThread* worker : qAsConst(m_workers)) {
        if (m_workerState.value(worker) == kIdle)
            enlistWorker(worker, woken);
    }
}
