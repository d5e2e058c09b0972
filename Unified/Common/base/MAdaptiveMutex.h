// A mutex for the very short critical sections many threads take at once during generation.
#pragma once

#include <mutex>

// The generation workers take the controller's bookkeeping lock a few times for every question
// and hold it for well under a microsecond. With a plain mutex a worker that finds it held goes
// to sleep at once, and waking it again costs the scheduler tens of microseconds: on eight
// workers that sleeping, not the work inside the lock, decided how long a run took. A thread
// here first retries for a bounded number of turns (the holder is about to let go) and only then
// sleeps in the underlying mutex, so a long hold still costs no processor.
//
// Meets the standard Lockable requirements (std::lock_guard, std::unique_lock); not for
// std::condition_variable, which wants a std::mutex.
class MAdaptiveMutex
{
public:
    MAdaptiveMutex() = default;
    MAdaptiveMutex(const MAdaptiveMutex&) = delete;
    MAdaptiveMutex& operator=(const MAdaptiveMutex&) = delete;

    void lock();
    bool try_lock() { return m_mutex.try_lock(); }
    void unlock() { m_mutex.unlock(); }

private:
    // About ten microseconds of retrying on current processors: several times the longest hold.
    static constexpr int kSpinTurns = 128;

    std::mutex m_mutex;
};
