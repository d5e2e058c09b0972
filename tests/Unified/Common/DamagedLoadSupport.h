// The outcome a damaged stream may have, checked the same way by every folder's fuzz tests.
#pragma once

#include "ArchiveTestSupport.h"
#include "MException.h"
#include "RandomNumbers.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// Saved bytes with a few bytes overwritten at random, and where.
struct DamagedBytes
{
    QByteArray bytes;
    std::vector<int> positions;
};

// Draws from the calling thread's generator, so a seeded test damages the same bytes every run.
inline DamagedBytes damagedCopy(const QByteArray& original, int maxChanges)
{
    DamagedBytes damaged{original, {}};
    const int changes = randomInt(1, maxChanges);
    for (int i = 0; i < changes; ++i) {
        const int at = randomInt(0, original.size() - 1);
        damaged.bytes[at] = char(randomInt(0, 255));
        damaged.positions.push_back(at);
    }
    return damaged;
}

inline std::string positionsText(const DamagedBytes& damaged)
{
    std::string out;
    for (int at : damaged.positions)
        out += " " + std::to_string(at);
    return out;
}

// What loading damaged bytes may give: one of the load faults, or a valid object that holds every
// object the load created. Checked by saving what was loaded: those bytes load again to an object
// that saves to the same bytes, creating no fewer objects than the damaged load did. Equal bytes
// are not required: readers bound damaged values to what the program can use, read 8-bit text
// that is not UTF-8 as Windows text (which ends at a NUL), and pass a holder's style on to the
// lines it holds. A reader that swallowed a fault drops the objects it had begun to read and fails
// this, as does one that leaves an object that does not save and load back to itself. load reads
// from the archive into a holder it returns; save writes the holder.
template <class Load, class Save>
::testing::AssertionResult loadsFaultOrAValidObject(const DamagedBytes& damaged, Load load,
                                                    Save save)
{
    LoadingArchive in(damaged.bytes);
    decltype(load(in.archive)) loaded{};
    try {
        loaded = load(in.archive);
    } catch (const MArchiveException&) {
        return ::testing::AssertionSuccess();
    } catch (const MLoadingFutureVersionException&) {
        return ::testing::AssertionSuccess();
    }
    const QByteArray read = damaged.bytes.left(int(in.buffer.pos()));
    const QByteArray again = save(loaded);
    const auto failure = [&](const char* why) {
        return ::testing::AssertionFailure()
               << why << "; damaged at" << positionsText(damaged) << "; loaded from " << read.size()
               << " of " << damaged.bytes.size() << " bytes without a fault, saves as\n  "
               << hexOf(again) << "\nnot as\n  " << hexOf(read);
    };
    try {
        LoadingArchive reread(again);
        decltype(load(reread.archive)) valid = load(reread.archive);
        if (reread.archive.loadedEntryCount() < in.archive.loadedEntryCount())
            return failure("objects read were dropped");
        if (save(valid) == again)
            return ::testing::AssertionSuccess();
    } catch (const MException&) {
    }
    return failure("what was loaded does not save and load back to itself");
}
