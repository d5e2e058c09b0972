// The threads that generation workers run on, kept alive from one generation to the next.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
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
    // Several tasks at once, as start runs each: the pool's lock is taken once and the threads
    // are woken after it is released, so that none of them wakes only to wait for the lock while
    // the next task is queued.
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

    void threadMain();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_tasks;
    std::vector<std::thread> m_threads;
    int m_idle = 0;
    bool m_stopping = false;
    bool m_postRoutineAdded = false;
};
