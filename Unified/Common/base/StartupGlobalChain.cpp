/*
 * Creates the two engine locks on first use and records the place at which each global was
 * finished. Asking for the low-weighted lock completes the shuffle lock first, whichever is wanted
 * first.
 */
#include "StartupGlobalChain.h"

#include <atomic>

namespace {

constexpr int kGlobalCount = int(StartupGlobal::Last);

// Plain atomics with constant initialisation: valid before any dynamic initialiser runs.
std::atomic<int> s_builtCount{0};
// Enum values start at 1, so slot 0 stays unused.
std::atomic<int> s_buildPosition[kGlobalCount + 1] = {};

void nothingBefore() {}

} // namespace

void startupchain::markBuilt(StartupGlobal global)
{
    // fetch_add returns the old count; adding 1 keeps 0 for "not built".
    s_buildPosition[int(global)].store(s_builtCount.fetch_add(1) + 1);
}

std::mutex& shuffleEngineMutex()
{
    static startupchain::Ordered<std::mutex> global(nothingBefore,
                                                    StartupGlobal::ShuffleEngineMutex);
    return global.value;
}

std::mutex& lowWeightedEngineMutex()
{
    static startupchain::Ordered<std::mutex> global(shuffleEngineMutex,
                                                    StartupGlobal::LowWeightedEngineMutex);
    return global.value;
}

int startupGlobalBuildPosition(StartupGlobal global)
{
    const int index = int(global);
    if (index < 1 || index > kGlobalCount)
        return 0;
    return s_buildPosition[index].load();
}
