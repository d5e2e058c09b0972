// One generation worker: makes questions for its controller on a pool thread until stopped.
#pragma once

#include "MExpQuestion.h"

class MGeneratorThreadController;

// Made and owned by MGeneratorThreadController, whose start runs it on a thread of the generation
// pool. It asks for work and makes questions until the controller has none left for it or stops
// it; then it gives its thread back at once rather than sleeping on it, so a pass ends with no
// sleeping worker to wake. Should work come back (a retry, a parked job that produces again), the
// controller runs it on a pool thread once more, and it goes on drawing the random sequence where
// it stood.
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

    // Until the controller sends it away. The first run seeds the thread's generator; a later
    // run takes it over as the previous run left it.
    void run();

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
    int m_seed;
    // The generator as the last run left it, kept before every call into the controller (which
    // may hand the worker to another thread the moment its mutex is released); only the thread
    // running the worker touches these.
    quint64 m_randomState = 0;
    bool m_hasRun = false;
    MGeneratorThreadController* m_controller;
};
