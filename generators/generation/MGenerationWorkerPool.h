// The threads that generation workers run on, kept alive from one generation to the next.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Every generation used to start fresh threads, and a fresh thread rebuilds Qt's per-thread font
// cache on its first measured text and tears it down when it ends: with eight workers that cost
// more than the questions. The pool keeps its threads between runs and warms each one's fonts
// once, when the thread starts.
//
// A generation worker occupies its thread until its controller has no work left for it, often a
// whole pass, so the pool never queues a task behind a busy thread: it grows by one thread
// whenever every thread is busy. It only grows to the largest number of workers running at one
// time.
//
// Each thread sleeps on a slot of its own, and a task is handed to an idle thread's slot
// directly. Woken together on one condition, the threads of a crew queued on its mutex one after
// another before any could start, and a wake-up costs tens of microseconds on a virtual machine.
//
// Each thread makes itself an event dispatcher when it starts, as Qt does for its own threads:
// Qt's objects made on it need one (a thread's font cache starts a timer once it holds enough
// faces, and without a dispatcher that fails with a warning in the log). No event loop runs.
// The threads stay std::threads so that joining one waits for its thread-local objects too.
//
// One pool per process (instance), created on first use. The threads are stopped and joined while
// the GUI application is still there (a post routine of the application object), since ending a
// thread frees its font cache; a later use after that starts afresh.
class MGenerationWorkerPool
{
public:
    static MGenerationWorkerPool& instance();

    // Runs task on an idle pool thread, starting one when none is idle. Any thread. Once task
    // has returned and its thread counts as idle again, the same thread runs returned: whoever
    // waits for it to learn that the task ended finds the thread free for the next run, rather
    // than making the pool grow by starting the next run a moment too early.
    void start(std::function<void()> task, std::function<void()> returned = {});

    struct Task
    {
        std::function<void()> run;
        std::function<void()> returned;
    };
    // Several tasks at once, as start runs each, under one taking of the pool's lock; a woken
    // thread needs only its own slot's lock to begin.
    void startAll(std::vector<Task> tasks);

    // Threads alive and threads not running a task (tests and benchmarks).
    int threadCount() const;
    int idleThreadCount() const;

    // Stops every thread once its task has returned and joins them all. Called by the post
    // routine; a task still running is waited for.
    void shutDown();

private:
    MGenerationWorkerPool() = default;
    ~MGenerationWorkerPool();
    MGenerationWorkerPool(const MGenerationWorkerPool&) = delete;
    MGenerationWorkerPool& operator=(const MGenerationWorkerPool&) = delete;

    // Where one thread waits for its next task; only that thread and whoever hands it a task
    // touch it, under its own mutex.
    struct Slot
    {
        std::mutex mutex;
        std::condition_variable wake;
        Task task;
        bool hasTask = false;
        bool stop = false;
        // The pool's generation when the slot was made; fixed, read under m_mutex.
        int generation = 0;
    };
    void threadMain(Slot* slot);

    mutable std::mutex m_mutex;
    // Guarded by m_mutex: every thread with its slot, and the slots of threads free for a task,
    // the latest freed last.
    std::vector<std::thread> m_threads;
    std::vector<std::unique_ptr<Slot>> m_slots;
    std::vector<Slot*> m_idle;
    // Counts shutDowns, so that a thread let go by one knows it.
    int m_generation = 0;
    bool m_postRoutineAdded = false;
};
