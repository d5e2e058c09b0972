#include "MGenerationWorkerPool.h"

#include "MPageFonts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>

namespace {

// The faces questions are typeset in (the page fonts these families are drawn with); the first
// measurement on a thread loads them into that thread's font cache, which then serves every later
// question made there.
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
            QFontMetricsF(MPageFonts::drawingFont(font)).horizontalAdvance(sample);
        }
    }
}

// Qt makes a thread's event dispatcher when the thread first makes an event loop; the dispatcher
// then lives as long as the thread, which Qt ends with it.
void makeEventDispatcher()
{
    if (QCoreApplication::instance()) {
        QEventLoop dispatcherMaker;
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
    // Registering the page fonts empties the registering thread's font caches and changes Qt's
    // font database; the starting thread does it before any worker measures a text.
    MPageFonts::shipped();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_postRoutineAdded && QCoreApplication::instance()) {
        // Post routines run on the GUI thread at the start of the application's destruction.
        qAddPostRoutine(shutDownPool);
        m_postRoutineAdded = true;
    }
    // Handed over under the pool's mutex, so that shutDown finds every task on a thread it
    // joins; the woken threads need only their own slots' mutexes until their tasks end.
    for (Task& task : tasks) {
        // Tasks never wait behind one another: each takes an idle thread, the one that worked
        // last first, or a new one.
        Slot* slot = nullptr;
        if (!m_idle.empty()) {
            slot = m_idle.back();
            m_idle.pop_back();
        } else {
            m_slots.push_back(std::make_unique<Slot>());
            slot = m_slots.back().get();
            slot->generation = m_generation;
            m_threads.emplace_back([this, slot] { threadMain(slot); });
        }
        {
            std::lock_guard<std::mutex> slotLock(slot->mutex);
            slot->task = std::move(task);
            slot->hasTask = true;
        }
        slot->wake.notify_one();
    }
}

int MGenerationWorkerPool::threadCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_threads.size());
}

int MGenerationWorkerPool::idleThreadCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_idle.size());
}

void MGenerationWorkerPool::shutDown()
{
    std::vector<std::thread> threads;
    std::vector<std::unique_ptr<Slot>> released;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        threads.swap(m_threads);
        released.swap(m_slots);
        m_idle.clear();
        // Threads of the slots let go here never come back as idle.
        ++m_generation;
        m_postRoutineAdded = false;
    }
    for (const std::unique_ptr<Slot>& slot : released) {
        {
            std::lock_guard<std::mutex> lock(slot->mutex);
            slot->stop = true;
        }
        slot->wake.notify_one();
    }
    // A task handed over before the stop still runs: its controller waits for it to end. The
    // slots outlive their threads.
    for (std::thread& thread : threads)
        thread.join();
}

void MGenerationWorkerPool::threadMain(Slot* slot)
{
    makeEventDispatcher();
    warmFonts();
    for (;;) {
        Task task;
        {
            std::unique_lock<std::mutex> lock(slot->mutex);
            slot->wake.wait(lock, [slot] { return slot->hasTask || slot->stop; });
            if (!slot->hasTask)
                return;
            task = std::move(slot->task);
            slot->task = Task{};
            slot->hasTask = false;
        }
        task.run();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (slot->generation == m_generation)
                m_idle.push_back(slot);
        }
        if (task.returned)
            task.returned();
    }
}
