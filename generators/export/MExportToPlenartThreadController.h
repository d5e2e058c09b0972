// Turns the questions of an assignment into export records for the online class service on
// worker threads, one job per question.
#pragma once

#include "MExpQuestion.h"
#include "MPreferenceValues.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>

class MGenerator;
class MPlenartExportJob;
struct MPlenartQuestionSet;

// Made by the assignment being posted, filled with addJobs on the GUI thread, started once; then
// MExportToPlenartThread workers take jobs with takeNextJob until none is left, and the last one
// to leave hands every record to its set record, in question-number order, before finished.
// Owns its jobs (with the question copies they work on); the set records are the caller's and
// must outlive the run. The GUI thread reads the set records only once isFinished is true.
//
// One non-recursive mutex guards the job lists, the counts, the finished flag and the clock.
// progress and finished are emitted from worker threads in the order they were booked, after the
// mutex is released (a receiver connected directly may read isFinished or remainingMs); they
// reach the progress dialog queued.
//
// The workers run on the threads of the generation worker pool (MGenerationWorkerPool), which
// keeps each thread's fonts warm between runs and joins its threads while the application still
// exists; rendering questions on short-lived threads would build and tear down a font cache each
// time. They measure and read preferences against copies start takes on the GUI thread, never
// against the live document or the preferences record in force. Destroying the controller while
// workers run stops them after their current question and waits for them; the records not yet
// delivered go with the jobs.
class MExportToPlenartThreadController : public QObject
{
    Q_OBJECT

public:
    // Nanoseconds from any fixed origin, never going back; called under the mutex on any thread.
    using Clock = std::function<qint64()>;
    // Runs a worker's task on some thread; the task calls workerLeft as its last step.
    using TaskStarter = std::function<void(std::function<void()>)>;

    explicit MExportToPlenartThreadController(QObject* parent = nullptr);
    ~MExportToPlenartThreadController() override;
    MExportToPlenartThreadController(const MExportToPlenartThreadController&) = delete;
    MExportToPlenartThreadController& operator=(const MExportToPlenartThreadController&) = delete;

    // GUI thread, before start: one job per question of the set, in the set's order, each with a
    // copy of its question; custom-question sets mark their records as modified by the user.
    void addJobs(MGenerator* set, MPlenartQuestionSet* record);
    // Before start: the most workers (0, the default: the machine's ideal thread count), where
    // their tasks run (the generation worker pool otherwise; tests run the task themselves) and
    // the clock the estimates read (a QElapsedTimer started by start otherwise).
    void setMaxWorkers(int count);
    void setTaskStarter(TaskStarter starter);
    void setClock(Clock clock);

    // Worker side: books the job the worker finished (or none) and gives it the next one, or
    // none when nothing is pending (the worker then leaves).
    MPlenartExportJob* takeNextJob(MPlenartExportJob* finished);
    // Worker side, last call of a worker: it no longer touches the controller.
    void workerLeft();

    bool isFinished() const;
    qint64 elapsedMs() const;
    // An estimate of the milliseconds still needed: 0 once finished, 1000 before the first job
    // is done, otherwise the mean time per done job times the jobs still pending or running.
    qint64 remainingMs() const;
    // Questions whose record could not be made; they are missing from their set records.
    int failureCount() const;
    // Jobs added.
    int jobCount() const;
    // The copies start took for the workers.
    MExpQuestion::PageSettings pageSettingsSnapshot() const;
    MPreferenceValues preferencesSnapshot() const;

public slots:
    // GUI thread, once: min(jobs, the most workers) workers. With no job the run is finished at
    // once and finished(0, 0) is emitted.
    void start();

signals:
    void progress(int done, int total);
    void finished(int done, int total);

private:
    // Under the mutex: hands every finished record to its set record.
    void deliverResults();
    qint64 elapsedNsLocked() const;

    mutable std::mutex m_mutex;
    QList<MPlenartExportJob*> m_pending;
    QList<MPlenartExportJob*> m_done;
    bool m_isFinished = false;
    bool m_started = false;
    // Set by the destructor: workers take no more jobs and nothing more is emitted or delivered.
    bool m_stopping = false;
    int m_running = 0;
    int m_failures = 0;
    QElapsedTimer m_timer;
    Clock m_clock;
    qint64 m_clockOrigin = 0;
    int m_maxWorkers = 0;
    TaskStarter m_starter;
    MExpQuestion::PageSettings m_pageSettings{};
    MPreferenceValues m_preferences;
    // Workers inside their run, waited for by the destructor.
    int m_activeWorkers = 0;
    std::condition_variable m_workersChanged;
    // Held from booking a signal until it has been emitted, so signals go out in booking order.
    std::mutex m_signalMutex;
    int m_jobsAdded = 0;
};
