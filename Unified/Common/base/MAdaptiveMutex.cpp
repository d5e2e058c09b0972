#include "MAdaptiveMutex.h"

#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
#include <immintrin.h>
#else
#include <thread>
#endif

namespace {

// Tells the processor that this thread waits in a short retry loop for another one, so it yields
// the core's shared resources to that thread meanwhile.
void spinPause()
{
#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

} // namespace

void MAdaptiveMutex::lock()
{
    for (int turn = 0; turn < kSpinTurns; ++turn) {
        if (m_mutex.try_lock())
            return;
        spinPause();
    }
    m_mutex.lock();
}
