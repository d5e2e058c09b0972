#pragma once

// Keeps a rarely taken path out of its caller, so the common way through stays short and needs
// no large stack frame.
#if defined(__GNUC__)
#define ONDREL_NOINLINE __attribute__((noinline))
#else
#define ONDREL_NOINLINE
#endif

// Tells the processor that the caller is waiting in a short retry loop for another thread, so it
// yields the core's shared resources to that thread and spends less power meanwhile.
#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
#include <immintrin.h>
inline void spinPause()
{
    _mm_pause();
}
#else
#include <thread>
inline void spinPause()
{
    std::this_thread::yield();
}
#endif
