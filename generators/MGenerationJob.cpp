#include "MGenerationJob.h"

#include "MGenerator.h"
#include "MQueryOptions.h"

#include <algorithm>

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
