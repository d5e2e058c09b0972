#include "MAdaptiveMutex.h"

#include "CompilerHints.h"

void MAdaptiveMutex::lock()
{
    for (int turn = 0; turn < kSpinTurns; ++turn) {
        if (m_mutex.try_lock())
            return;
        spinPause();
    }
    m_mutex.lock();
}
