#include "MGenerationJob.h"

#include "MGenerator.h"
#include "MQueryOptions.h"

#include <algorithm>
#include <cmath>

namespace {

// The job's recent figures move a fixed part of the way to each new value.
void moveTowards(double& recent, double value)
{
    constexpr double kWeight = 1.0 / 8.0;
    recent += (value - recent) * kWeight;
}

} // namespace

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

MGenerator* MGenerationJob::takeFreeCopy(qint64 takenAt)
{
    for (Copy& entry : copies) {
        if (!entry.inUse) {
            entry.inUse = true;
            entry.takenAt = takenAt;
            return entry.copy;
        }
    }
    return nullptr;
}

qint64 MGenerationJob::releaseCopy(MGenerator* copy)
{
    for (Copy& entry : copies) {
        if (entry.copy == copy && entry.inUse) {
            entry.inUse = false;
            entry.slow = false;
            return entry.takenAt;
        }
    }
    return 0;
}

bool MGenerationJob::markSlow(MGenerator* copy)
{
    for (Copy& entry : copies) {
        if (entry.copy == copy) {
            if (!entry.inUse || entry.slow)
                return false;
            entry.slow = true;
            return true;
        }
    }
    return false;
}

int MGenerationJob::slowInFlight() const
{
    return int(std::count_if(copies.cbegin(), copies.cend(),
                             [](const Copy& entry) { return entry.inUse && entry.slow; }));
}

void MGenerationJob::noteAttemptTime(qint64 milliseconds)
{
    moveTowards(meanAttemptMs, double(std::max<qint64>(milliseconds, 0)));
}

qint64 MGenerationJob::slowAfter() const
{
    return std::max(kSlowAttemptFloorMs, qint64(std::ceil(meanAttemptMs * kSlowAttemptFactor)));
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
    // A slow attempt may be one of the rare long ones; another attempt most likely ends first,
    // and the slow one is withdrawn as soon as the question is made.
    if (inFlight < missing + slowInFlight())
        return true;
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
    moveTowards(refusalRate, taken ? 0.0 : 1.0);
}
