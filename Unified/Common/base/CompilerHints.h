#pragma once

// Keeps a rarely taken path out of its caller, so the common way through stays short and needs
// no large stack frame.
#if defined(__GNUC__)
#define ONDREL_NOINLINE __attribute__((noinline))
#else
#define ONDREL_NOINLINE
#endif
