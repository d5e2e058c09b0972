// Holds questions on their way to a set so that several are offered at the same moment.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// Called by a controller's acceptQuestion before the set's own checks. The offers are numbered
// as they arrive; those numbered from first to first + count - 1 wait until all of them wait,
// then go on together, and every other offer passes at once. The wait is bounded, so a run in
// which they never meet fails the test (met stays false) rather than hanging.
class OfferGate
{
public:
    OfferGate(int first, int count, int timeoutMs)
        : m_first(first), m_count(count), m_timeoutMs(timeoutMs)
    {
    }

    void arrive()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const int number = ++m_arrived;
        if (number < m_first || number >= m_first + m_count)
            return;
        if (++m_waiting == m_count) {
            m_met = true;
            m_allWaiting.notify_all();
            return;
        }
        m_allWaiting.wait_for(lock, std::chrono::milliseconds(m_timeoutMs),
                              [this] { return m_met; });
    }

    bool met() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_met;
    }

private:
    const int m_first;
    const int m_count;
    const int m_timeoutMs;
    mutable std::mutex m_mutex;
    std::condition_variable m_allWaiting;
    int m_arrived = 0;
    int m_waiting = 0;
    bool m_met = false;
};
