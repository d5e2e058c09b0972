#include "MGenerationWorkerPool.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>

namespace {

// The faces questions are typeset in; the first measurement on a thread loads them into that
// thread's font cache, which then serves every later question made there.
void warmFonts()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QString sample = QStringLiteral("0123456789 ABCxyz +-=()");
    for (const char* family : {"Times New Roman", "Arial"}) {
        for (int style = 0; style < 4; ++style) {
            QFont font(QString::fromLatin1(family), 12);
            font.setBold(style & 1);
            font.setItalic(style & 2);
            QFontMetricsF(font).horizontalAdvance(sample);
        }
    }
}

void shutDownPool()
{
    MGenerationWorkerPool::instance().shutDown();
}

} // namespace

MGenerationWorkerPool& MGenerationWorkerPool::instance()
{
    static MGenerationWorkerPool pool;
    return pool;
}

MGenerationWorkerPool::~MGenerationWorkerPool()
{
    shutDown();
}

void MGenerationWorkerPool::start(std::function<void()> task, std::function<void()> returned)
{
    std::vector<Task> tasks;
    tasks.push_back(Task{std::move(task), std::move(returned)});
    startAll(std::move(tasks));
}

void MGenerationWorkerPool::startAll(std::vector<Task> tasks)
{
    if (tasks.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_postRoutineAdded && QCoreApplication::instance()) {
            // Post routines run on the GUI thread at the start of the application's destruction.
            qAddPostRoutine(shutDownPool);
            m_postRoutineAdded = true;
        }
        m_stopping = false;
        for (Task& task : tasks) {
            m_tasks.push_back(std::move(task));
            // Tasks never wait behind one another: every queued task needs an idle thread of its
            // own.
            if (int(m_tasks.size()) > m_idle) {
                ++m_idle;
                m_threads.emplace_back([this] { threadMain(); });
            }
        }
    }
    for (size_t i = 0; i < tasks.size(); ++i)
        m_wake.notify_one();
}

int MGenerationWorkerPool::threadCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_threads.size());
}

int MGenerationWorkerPool::idleThreadCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_idle - int(m_tasks.size());
}

void MGenerationWorkerPool::shutDown()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        threads.swap(m_threads);
        m_postRoutineAdded = false;
    }
    m_wake.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

void MGenerationWorkerPool::threadMain()
{
    warmFonts();
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // Queued tasks are still run when stopping: their controllers wait for them to end.
        m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
        if (m_tasks.empty()) {
            --m_idle;
            return;
        }
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        --m_idle;
        lock.unlock();
        task.run();
        lock.lock();
        ++m_idle;
        if (task.returned) {
            lock.unlock();
            task.returned();
            lock.lock();
        }
    }
}
