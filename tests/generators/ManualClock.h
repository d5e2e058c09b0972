// A clock for generation controllers that moves only when a test moves it.
#pragma once

#include "MGeneratorThreadController.h"

#include <atomic>

// Handed to MGeneratorThreadController::setClock: whether a job parks then follows the steps
// the test took, never how fast the workers ran. It starts at 1 ms and stands still until
// advance, so a job that keeps failing never parks on its own. Workers read it under the
// controller's mutex; the test advances it from its own thread. Must outlive the controller.
class ManualClock
{
public:
    MGeneratorThreadController::Clock clock()
    {
        return [this] { return m_now.load(); };
    }
    void advance(qint64 milliseconds) { m_now += milliseconds; }
    qint64 now() const { return m_now.load(); }

private:
    std::atomic<qint64> m_now{1};
};
