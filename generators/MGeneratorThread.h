// One generation worker: makes questions for its controller on a pool thread until stopped.
#pragma once

#include "MExpQuestion.h"

#include <QSemaphore>

#include <atomic>

class MGeneratorThreadController;

// Made and owned by MGeneratorThreadController, whose start runs it on a thread of the generation
// pool. Between questions it sleeps on its own semaphore, which only the controller
// releases, so an idle worker costs nothing and is woken individually; it ends when stopped.
//
// It makes questions on a private copy of a set handed out by the controller and never touches
// the real sets, widgets or the document: while it runs, its thread measures against the page
// settings and with the preferences the controller copied before the workers started
// (currentPageSettings, MPreferenceValues::current).
class MGeneratorThread
{
public:
    // The seed is drawn on the GUI thread, so a seeded GUI thread gives reproducible workers.
    MGeneratorThread(MGeneratorThreadController* controller, int seed);

    void run();

    // Controller side: one more round of asking for work (or, once stopped, the end).
    void wake() { m_wakeUp.release(); }
    // Controller side, under its mutex: the next wake-up ends the worker.
    void stop() { m_stopped.store(true); }
    bool stopped() const { return m_stopped.load(); }
    int seed() const { return m_seed; }

    // The page settings the calling thread's worker measures against; null on any thread that
    // is not running a worker.
    static const MExpQuestion::PageSettings* currentPageSettings();

    // Makes currentPageSettings return settings on the calling thread until the scope ends; pool
    // threads run other tasks afterwards, so the settings go with the task. The export workers
    // measure against their controller's snapshot the same way.
    class PageSettingsScope
    {
    public:
        explicit PageSettingsScope(const MExpQuestion::PageSettings* settings);
        ~PageSettingsScope();
        PageSettingsScope(const PageSettingsScope&) = delete;
        PageSettingsScope& operator=(const PageSettingsScope&) = delete;

    private:
        const MExpQuestion::PageSettings* m_previous;
    };

private:
    QSemaphore m_wakeUp{0};
    int m_seed;
    std::atomic<bool> m_stopped{false};
    MGeneratorThreadController* m_controller;
};
