// The pool hands every task to a thread of its own at once, prefers the thread that worked last,
// lets a task handed over before a shut-down run before it joins the thread, and runs its tasks
// on threads on which Qt's own objects work.
#include "MGenerationWorkerPool.h"

#include <QObject>
#include <QSemaphore>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// Only a bound on a failing test; passing tests never wait for it.
constexpr int kTimeoutMs = 60000;

// Qt's warnings from any thread, kept while the capture lives.
struct WarningCapture
{
    WarningCapture() { previous = qInstallMessageHandler(&WarningCapture::keep); }
    ~WarningCapture() { qInstallMessageHandler(previous); }
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtDebugMsg || type == QtInfoMsg)
            return;
        std::lock_guard<std::mutex> lock(mutex());
        kept().append(text);
    }
    static QStringList taken()
    {
        std::lock_guard<std::mutex> lock(mutex());
        QStringList texts = kept();
        kept().clear();
        return texts;
    }
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static QStringList& kept()
    {
        static QStringList texts;
        return texts;
    }
    QtMessageHandler previous = nullptr;
};

} // namespace

// Four tasks that each wait for the others to start can only all start if none waits behind
// another; each one's thread already counts as idle when its returned runs.
TEST(GenerationWorkerPoolTest, TasksStartedTogetherRunAtOnceEachOnAThreadOfItsOwn)
{
    MGenerationWorkerPool& pool = MGenerationWorkerPool::instance();
    QSemaphore started;
    QSemaphore go;
    QSemaphore returned;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::vector<int> idleWhenReturned;
    std::vector<MGenerationWorkerPool::Task> tasks;
    for (int i = 0; i < 4; ++i) {
        tasks.push_back(MGenerationWorkerPool::Task{
            [&] {
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    threads.insert(std::this_thread::get_id());
                }
                started.release();
                go.acquire();
            },
            [&] {
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    idleWhenReturned.push_back(pool.idleThreadCount());
                }
                returned.release();
            }});
    }
    pool.startAll(std::move(tasks));
    ASSERT_TRUE(started.tryAcquire(4, kTimeoutMs));
    go.release(4);
    ASSERT_TRUE(returned.tryAcquire(4, kTimeoutMs));
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(threads.size(), 4u);
    ASSERT_EQ(idleWhenReturned.size(), 4u);
    for (int idle : idleWhenReturned)
        EXPECT_GE(idle, 1);
    EXPECT_GE(pool.threadCount(), 4);
}

// The thread that finished last has its caches warm: the next task goes to it, not to one that
// has slept longer.
TEST(GenerationWorkerPoolTest, TheNextTaskGoesToTheThreadThatFinishedLast)
{
    MGenerationWorkerPool& pool = MGenerationWorkerPool::instance();
    QSemaphore started;
    QSemaphore go[3];
    QSemaphore returned;
    std::mutex mutex;
    std::thread::id ranOn[3];
    std::vector<MGenerationWorkerPool::Task> tasks;
    for (int i = 0; i < 3; ++i) {
        tasks.push_back(MGenerationWorkerPool::Task{
            [&, i] {
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    ranOn[i] = std::this_thread::get_id();
                }
                started.release();
                go[i].acquire();
            },
            [&] { returned.release(); }});
    }
    pool.startAll(std::move(tasks));
    ASSERT_TRUE(started.tryAcquire(3, kTimeoutMs));
    // They end in the order 2, 0, 1.
    for (int i : {2, 0, 1}) {
        go[i].release();
        ASSERT_TRUE(returned.tryAcquire(1, kTimeoutMs));
    }

    // Twice: the thread that took the first of them finished last again.
    for (int expected : {1, 1}) {
        std::thread::id next;
        pool.start(
            [&] {
                std::lock_guard<std::mutex> lock(mutex);
                next = std::this_thread::get_id();
            },
            [&] { returned.release(); });
        ASSERT_TRUE(returned.tryAcquire(1, kTimeoutMs));
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(next, ranOn[expected]);
    }
}

TEST(GenerationWorkerPoolTest, ATaskHandedOverBeforeAShutDownRunsBeforeItReturns)
{
    MGenerationWorkerPool& pool = MGenerationWorkerPool::instance();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        bool ran = false;
        bool returned = false;
        pool.start([&] { ran = true; }, [&] { returned = true; });
        pool.shutDown();
        // The join orders the task's writes before these reads.
        EXPECT_TRUE(ran);
        EXPECT_TRUE(returned);
        EXPECT_EQ(pool.threadCount(), 0);
        EXPECT_EQ(pool.idleThreadCount(), 0);
    }
}

// Qt's per-thread font cache starts a timer on the thread that filled it. On a thread Qt did not
// start that fails, and the teacher's log gets "QObject::startTimer: Timers can only be used
// with threads started with QThread" from each worker that measured enough text.
TEST(GenerationWorkerPoolTest, ATaskMayStartATimerOnItsThread)
{
    WarningCapture warnings;
    WarningCapture::taken();
    // Read after the task's end, which the sanitizer sees only through the atomic.
    std::atomic<int> timer{0};
    QSemaphore returned;
    MGenerationWorkerPool::instance().start(
        [&] {
            QObject owner;
            const int id = owner.startTimer(kTimeoutMs);
            if (id != 0)
                owner.killTimer(id);
            timer = id;
        },
        [&] { returned.release(); });
    ASSERT_TRUE(returned.tryAcquire(1, kTimeoutMs));
    EXPECT_NE(timer.load(), 0);
    const QStringList texts = WarningCapture::taken();
    EXPECT_TRUE(texts.isEmpty()) << texts.join(QLatin1Char('\n')).toStdString();
}
