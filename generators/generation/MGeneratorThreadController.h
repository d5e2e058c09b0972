// The bookkeeping of a generation run: jobs, workers, and which finished question goes where.
#pragma once

#include "MAdaptiveMutex.h"
#include "MExpQuestion.h"
#include "MPreferenceValues.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QVarLengthArray>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class MGenerationJob;
class MGenerator;
class MGeneratorThread;
class MQuestion;

// Takes one or more jobs (a question set and how many questions it wants), runs a fixed crew
// of MGeneratorThread workers over them, accepts or refuses every finished question under one
// mutex, parks a job that stops producing, and reports to the GUI thread by signals. Derived
// controllers decide what accepting means (acceptQuestion); the progress dialog drives start and
// retry, its caller destroys the controller.
//
// Owns its jobs (with their set copies) and its workers, which run on threads of the generation
// pool (MGenerationWorkerPool). Once every question a job misses is in flight, workers with a free
// copy of it make spare attempts at them as far as the job's recent refusals make it worth while,
// or while an attempt at them runs long (askForHelp; MGenerationJob::takesSpareAttempt). A
// finished question is offered only while its job has a place left for it, so no set gets more
// than it wants; an attempt still running once every place is claimed is withdrawn at its next
// draw (MAttemptWatch), and so is every attempt once the run is being stopped. A worker that finds
// nothing worth taking gives its thread back at once, even while others still make the last
// questions, so that a pass ends without waking anyone; work that comes back (retry, a parked job
// producing after all) runs such workers on the pool again. The pool serves nothing but generation
// and never makes a worker wait for a thread.
//
// One non-recursive mutex guards every field here and in the jobs; a worker holds it to take its
// first job and then once per attempt, booking the result and taking its next job together. The
// derived controller's acceptQuestion runs before the booking, outside it, and guards its own
// collections. progress and finished are booked under the mutex and emitted after it is released,
// from worker threads, in booking order: a progress booked before a later signal that already went
// out is dropped, so none arrives after the finished of its pass. They reach GUI receivers queued;
// a finished that starts on the GUI thread (nothing wanted, nobody to wake) is always posted, never
// delivered inside start or retry.
// finished(done, total) follows every pass: done < total means that every job still short is
// parked (or has no copy to work on).
class MGeneratorThreadController : public QObject
{
    Q_OBJECT

public:
    // workerState values: running on a pool thread, or gone from it until work comes back.
    static constexpr int kBusy = 17;
    static constexpr int kIdle = 13;
    static constexpr qint64 kDefaultStallLimit = 2000;
    // retry lengthens the stall limit by this much each time.
    static constexpr qint64 kRetryStallStep = 1000;
    // Milliseconds from any fixed origin, never going back. Read on worker threads, with and
    // without the controller's mutex, so it must be safe to call from any thread.
    using Clock = std::function<qint64()>;

    explicit MGeneratorThreadController(QObject* parent = nullptr);
    // Stops the workers, waits for questions still being made (and discards them), then deletes
    // the jobs. A controller destroyed while workers run must have them stopped before any
    // destructor changes its dynamic type: every derived class calls shutDown first in its own
    // destructor, so no worker calls acceptQuestion through a half-destroyed object.
    ~MGeneratorThreadController() override;
    MGeneratorThreadController(const MGeneratorThreadController&) = delete;
    MGeneratorThreadController& operator=(const MGeneratorThreadController&) = delete;

    // GUI thread, before start: a job of count questions for the set (nothing for count <= 0),
    // with its copies made now; then pending non-input events are processed.
    void addJob(MGenerator* set, int count);

    // Worker side: a free copy of the first job with questions nobody makes yet, else of the
    // first job that still misses questions, and that job, with the controller time from which
    // the attempt counts as slow (slowAt); or null, and the worker is sent away (its run ends).
    MGenerator* nextJob(MGeneratorThread* worker, MGenerationJob*& job, qint64& slowAt);
    // Worker side, from inside an attempt past its slow mark: marks it slow, so that workers
    // that left come back for a spare attempt at its question where it has a free copy.
    void askForHelp(MGenerationJob* job, MGenerator* copy);
    // Worker side, without the mutex: whether an attempt at the job is no longer wanted, since
    // every place of the job is claimed or the run is being stopped.
    bool attemptWithdrawn(const MGenerationJob& job) const;
    // Any thread: the controller's clock (ms, at least 1), the one of setClock if set.
    qint64 now() const;
    // Worker side: books a finished attempt at the job nextJob gave; question may be null (a
    // failed attempt). The question passes to acceptQuestion first unless its job has every
    // place claimed already, and is deleted then. Then takes the worker's next job as nextJob
    // does, under the same taking of the mutex: a copy with its job in next and slowAt, or null
    // when the worker is sent away (nothing left, or the run is being stopped).
    MGenerator* reportResult(MGeneratorThread* worker, MGenerationJob* job, MGenerator* copy,
                             MQuestion* question, MGenerationJob*& next, qint64& slowAt);
    // Worker thread, outside the mutex and possibly on several workers at once: whether the
    // job's set (job.set) takes the question. Owns the question from here on, deleting it when
    // refused. A question passes only with a place claimed from the job (job.claimPlace), once
    // every other check has passed and under the same lock as the taking, so that spare
    // attempts finishing together never give the set more than it wants. A question taken while
    // the run is being stopped is not booked; the derived controller still owns it.
    virtual bool acceptQuestion(MGenerationJob& job, MQuestion* question) = 0;

    // The largest crew (the machine's cores unless set); the crew and the copies per job never
    // exceed it. Set it before the first addJob.
    int poolThreadCount() const;
    void setPoolThreadCount(int count);
    // Shortens or lengthens the stall window before start (tests; 2000 ms otherwise).
    void setStallLimit(qint64 milliseconds);
    // Before start: the clock the stall window is measured on. Tests move it themselves, so
    // whether a job parks follows what they did rather than how fast the workers ran; an empty
    // clock (the default) is the controller's own, started by start.
    void setClock(Clock clock);
    // The largest crew of every controller made from now on (0: the machine's cores).
    // Controllers the program makes itself, for versions and regeneration, have no caller to
    // set one; with one worker the questions they make follow the seed alone, which is what
    // end-to-end tests of whole documents need.
    static void setDefaultPoolThreadCount(int count);
    qint64 stallLimit() const;
    int totalWanted() const;
    int totalDone() const;
    int workerCount() const;
    // The page settings the workers measure against, copied by start on the GUI thread.
    MExpQuestion::PageSettings pageSettingsSnapshot() const;
    // The preferences the workers read, copied by start on the GUI thread.
    MPreferenceValues preferencesSnapshot() const;

public slots:
    // GUI thread, once: starts min(totalWanted, pool threads) workers and returns totalWanted.
    // With nothing wanted no worker starts and finished(0, 0) is posted.
    int start();
    // GUI thread, after finished: un-parks every parked job, lengthens the stall limit and runs
    // workers again for the questions still missing.
    void retry();

signals:
    void progress(int done, int total);
    void finished(int done, int total);

protected:
    // Stops the workers and waits until none runs; afterwards no result reaches acceptQuestion
    // and no signal is emitted. Safe to call again.
    void shutDown();
    // The jobs in the order they were added; read them only while no worker runs.
    const QList<MGenerationJob*>& jobs() const { return m_jobs; }
    // Derived controllers take it to read what the workers booked.
    MAdaptiveMutex& bookkeepingMutex() const { return m_mutex; }

private:
    // Workers marked busy under the mutex, to be handed to the pool once it is released.
    using WorkersToRun = QVarLengthArray<MGeneratorThread*, 8>;
    // Under the mutex: marks a worker that is not running busy and lists it in toRun, for
    // runOnPool once the mutex is released.
    void enlistWorker(MGeneratorThread* worker, WorkersToRun& toRun);
    // Under the mutex: marks the worker idle; its run ends as soon as it hears.
    void sendAway(MGeneratorThread* worker);
    // Without the mutex, on the GUI thread or on a worker that still counts as running: counts
    // the workers running and hands each to the pool.
    void runOnPool(const WorkersToRun& workers);
    // retry under the mutex.
    void retryLocked(WorkersToRun& woken);
    // Under the mutex: counts a finished attempt at the job, and parks or un-parks the job
    // (listing workers to run again in woken).
    void bookResult(MGenerationJob* job, bool success, WorkersToRun& woken);
    // Under the mutex: marks every worker that left busy and lists it in woken; those that find
    // nothing to take leave again at once.
    void enlistIdleWorkers(WorkersToRun& woken);
    // Posts finished to the receivers' next event-loop turn.
    void postFinished();

    // A signal booked under the mutex, to be emitted once the mutex is released.
    struct BookedSignal
    {
        enum Kind
        {
            None,
            Progress,
            Finished
        };
        Kind kind = None;
        int done = 0;
        int total = 0;
        quint64 order = 0;
    };
    // Under the mutex: the signal with the counts as they stand now, numbered in booking order.
    BookedSignal bookSignal(BookedSignal::Kind kind);
    // nextJob under the mutex, for nextJob and reportResult: a worker sent away that was the
    // last one busy books the pass's finished into finishedSignal.
    MGenerator* takeJobLocked(MGeneratorThread* worker, MGenerationJob*& taken, qint64& slowAt,
                              BookedSignal& finishedSignal);
    // Without the mutex: emits a booked signal unless a later one already went out (a stale
    // progress) or the controller is being shut down.
    void emitBooked(const BookedSignal& signal);

    int m_totalWanted = 0;
    int m_totalDone = 0;
    int m_workerCount = 0;
    int m_busyWorkers = 0;
    QList<MGeneratorThread*> m_workers;
    // A standard mutex underneath rather than QMutex: ThreadSanitizer sees its hand-overs, while
    // Qt 5's contended QMutex path runs in uninstrumented library code and its ordering stays
    // hidden. Workers take it for a few instructions at a time, so they retry before sleeping.
    mutable MAdaptiveMutex m_mutex;
    QList<MGenerationJob*> m_jobs;
    QHash<MGeneratorThread*, int> m_workerState;
    QElapsedTimer m_clock;
    Clock m_externalClock;
    qint64 m_stallLimit = kDefaultStallLimit;
    quint64 m_signalsBooked = 0;

    MExpQuestion::PageSettings m_pageSettings{};
    MPreferenceValues m_preferences;
    bool m_started = false;
    // Set by shutDown under the mutex; attempts still running read it without the mutex and are
    // withdrawn at their next draw.
    std::atomic<bool> m_stopping{false};
    int m_poolThreadCount;
    // Workers whose threads are not back in the pool yet; guarded by its own mutex, since a
    // worker ends after its last word under m_mutex.
    std::mutex m_runningMutex;
    std::condition_variable m_runningChanged;
    int m_runningWorkers = 0;
    // Orders the emissions; guards the two fields below. Never taken together with m_mutex.
    MAdaptiveMutex m_signalMutex;
    quint64 m_signalsEmitted = 0;
    bool m_silenced = false;
};
