#include "MGenerationJob.h"

#include "MGenerator.h"
#include "MQueryOptions.h"

#include <algorithm>
#include <cmath>

MGenerationJob::MGenerationJob(MGenerator* set, int wanted, int poolSize) : set(set), wanted(wanted)
{
    const int count = std::min(std::max(poolSize, 1), wanted);
    // The copies only make questions; their dialogs are never shown.
    MQueryOptions::FormlessScope formless;
    for (MGenerator* copy : set->cloneOptions(count))
        copies.append(Copy{copy, false});
}

MGenerationJob::~MGenerationJob()
{
    for (const Copy& entry : copies)
        delete entry.copy;
}

MGenerator* MGenerationJob::takeFreeCopy()
{
    for (Copy& entry : copies) {
        if (!entry.inUse) {
            entry.inUse = true;
            return entry.copy;
        }
    }
    return nullptr;
}

void MGenerationJob::releaseCopy(MGenerator* copy)
{
    for (Copy& entry : copies) {
        if (entry.copy == copy) {
            entry.inUse = false;
            return;
        }
    }
}

bool MGenerationJob::claimPlace()
{
    int claimed = m_claimed.load(std::memory_order_relaxed);
    while (claimed < wanted) {
        if (m_claimed.compare_exchange_weak(claimed, claimed + 1, std::memory_order_relaxed))
            return true;
    }
    return false;
}

bool MGenerationJob::takesSpareAttempt() const
{
    const int missing = wanted - done;
    if (parked || missing <= 0)
        return false;
    // m questions take about m / (1 - rate) attempts; rounding keeps a single spare attempt
    // for the last question until a third of recent attempts were refused, about where it
    // begins to save more than it costs. The bound keeps the quotient finite; the copies limit
    // the attempts in flight anyway.
    const double rate = std::min(refusalRate, 0.95);
    const double worthMaking = std::round(double(missing) / (1.0 - rate));
    return double(inFlight) < worthMaking;
}

void MGenerationJob::noteOutcome(bool taken)
{
    constexpr double kWeight = 1.0 / 8.0;
    refusalRate += ((taken ? 0.0 : 1.0) - refusalRate) * kWeight;
}
