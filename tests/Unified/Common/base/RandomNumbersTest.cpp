// The per-thread generator, the helpers that reduce its draws and the two shared MT19937 engines.
#include "RandomNumbers.h"

#include <QTime>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <map>
#include <set>
#include <thread>
#include <vector>

namespace {

// Seeds the calling thread's generator and leaves it count draws further on. A test that replays a
// helper therefore takes its expected draws first and calls threadSrand afterwards.
std::vector<int> drawSequence(quint32 seed, int count)
{
    threadSrand(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(threadRand());
    return draws;
}

// Draws of a freshly seeded generator, to replay what a helper must have seen.
std::vector<int> referenceDraws(quint32 seed, int count)
{
    return drawSequence(seed, count);
}

} // namespace

// The generator's algorithm is fixed so saved seeds reproduce worksheets; these outputs come from
// the reference PCG32 with the default stream, shifted to 15 bits.
TEST(RandomNumbersThreadGenerator, KnownOutputsPinTheAlgorithm)
{
    EXPECT_EQ(drawSequence(1, 8),
              (std::vector<int>{10778, 13665, 948, 15019, 8242, 19673, 16049, 9293}));
    EXPECT_EQ(drawSequence(42, 8),
              (std::vector<int>{24954, 13699, 14683, 8720, 31447, 13407, 26083, 27383}));
    // Seed 0 has a sequence of its own and is not treated as seed 1, which starts with 10778.
    EXPECT_EQ(drawSequence(0, 4), (std::vector<int>{29713, 15679, 17662, 22322}));
}

TEST(RandomNumbersThreadGenerator, SameSeedSameSequenceAndDrawsInRange)
{
    const std::vector<int> first = drawSequence(12345, 2000);
    EXPECT_EQ(drawSequence(12345, 2000), first);
    EXPECT_NE(drawSequence(12346, 2000), first);
    // Draws have 15 bits, so 32767 is the largest value the helpers can receive.
    for (int draw : drawSequence(7, 100000)) {
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, 32767);
    }
}

TEST(RandomNumbersThreadGenerator, UnseededThreadBehavesAsSeededWithOne)
{
    std::vector<int> fresh;
    // A new thread is needed because earlier calls have already seeded this one.
    std::thread worker([&fresh] {
        for (int i = 0; i < 16; ++i)
            fresh.push_back(threadRand());
    });
    worker.join();
    EXPECT_EQ(fresh, drawSequence(1, 16));
}

TEST(RandomNumbersThreadGenerator, ThreadsSeededAlikeDrawAlikeWhileOthersDraw)
{
    const std::vector<int> expected = referenceDraws(2024, 5000);
    // Atomic because this thread writes it while the noisy one reads it.
    std::atomic<bool> stop{false};
    // A noisy neighbour keeps drawing on its own thread (and on this one) the whole time.
    std::thread noisy([&stop] {
        threadSrand(99);
        while (!stop.load())
            threadRand();
    });
    std::vector<int> seenA;
    std::vector<int> seenB;
    std::thread a([&seenA] { seenA = drawSequence(2024, 5000); });
    std::thread b([&seenB] { seenB = drawSequence(2024, 5000); });
    // This thread draws too, from another seed, while both measured threads may be running. A
    // generator shared between threads would mix the sequences and break the comparison with
    // expected.
    threadSrand(5);
    for (int i = 0; i < 5000; ++i)
        threadRand();
    a.join();
    b.join();
    // Set only after both measured threads have ended, so the noise lasts as long as they do.
    stop = true;
    noisy.join();
    EXPECT_EQ(seenA, expected);
    EXPECT_EQ(seenB, expected);
}

// A sequence begun on one thread goes on where it stood on another, and nowhere else.
TEST(RandomNumbersThreadGenerator, AStateTakenToAnotherThreadGoesOnWithTheSameSequence)
{
    const std::vector<int> expected = referenceDraws(314, 12);
    threadSrand(314);
    std::vector<int> seen;
    // Five draws here and seven on the other thread make up the twelve expected.
    for (int i = 0; i < 5; ++i)
        seen.push_back(threadRand());
    const quint64 state = threadRandState();
    std::thread other([&seen, state] {
        // Gives the other thread a different position first, so the test fails unless
        // setThreadRandState really replaces it.
        threadSrand(8);
        setThreadRandState(state);
        for (int i = 0; i < 7; ++i)
            seen.push_back(threadRand());
    });
    other.join();
    EXPECT_EQ(seen, expected);
    // This thread's own generator did not move meanwhile.
    EXPECT_EQ(threadRandState(), state);
}

TEST(RandomNumbersThreadGenerator, SeedFromClockUsesTimeFields)
{
    // seed = millisecond * second + minute * hour
    const int expected = drawSequence(678 * 45 + 20 * 13, 1)[0];
    const int expectedZero = drawSequence(0, 1)[0];
    seedRandomFromClock(QTime(13, 20, 45, 678));
    EXPECT_EQ(threadRand(), expected);
    seedRandomFromClock(QTime(0, 0, 0, 0));
    EXPECT_EQ(threadRand(), expectedZero);
    // An invalid QTime returns -1 for every field, from which the formula would make 1 + 1 = 2.
    // The draw of seed 0 is expected instead, so this case does not follow the formula.
    seedRandomFromClock(QTime());
    EXPECT_EQ(threadRand(), expectedZero);
}

// Each helper is replayed against the raw draws of the same seed, so the tests pin both the
// reduction and the number of draws consumed per call.
TEST(RandomNumbersHelpers, RandomIntIsLowPlusDrawModuloWidth)
{
    const std::vector<int> draws = referenceDraws(77, 3000);
    threadSrand(77);
    // The range holds 9 - (-3) + 1 = 13 values. A draw of 10778 leaves 10778 % 13 = 1 and gives
    // -2. Using draws[i] for call i also proves one draw per call.
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(randomInt(-3, 9, false), -3 + draws[i] % 13) << "call " << i;
}

TEST(RandomNumbersHelpers, DegenerateRangesReturnLowWithoutDrawing)
{
    struct Case
    {
        int low, high;
        bool nonZero;
        int expected;
    };
    // Equal and reversed bounds both give low, and the nonZero flag does not stop 0 from being
    // returned when it is the only value.
    const Case cases[] = {{5, 5, false, 5}, {7, 3, false, 7}, {0, 0, true, 0}, {-4, -9, true, -4}};
    const int firstDraw = drawSequence(31, 1)[0];
    for (const Case& c : cases) {
        threadSrand(31);
        EXPECT_EQ(randomInt(c.low, c.high, c.nonZero), c.expected);
        // Had the helper drawn, this would be the second number of the sequence and not the first.
        EXPECT_EQ(threadRand(), firstDraw) << c.low << ".." << c.high;
    }
}

TEST(RandomNumbersHelpers, RandomIntNonZeroSkipsZeroAndCoversTheRest)
{
    threadSrand(3);
    std::map<int, int> counts;
    for (int i = 0; i < 20000; ++i)
        ++counts[randomInt(-2, 2, true)];
    EXPECT_EQ(counts.count(0), 0u);
    for (int value : {-2, -1, 1, 2}) {
        // Four values share 20000 calls, about 5000 each. A rule that simply moved 0 to a
        // neighbour would give that neighbour about 8000.
        EXPECT_GT(counts[value], 4500) << value;
        EXPECT_LT(counts[value], 5500) << value;
    }
    // A two-value range holding 0 must still end with the other value.
    threadSrand(3);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(randomInt(0, 1, true), 1);
        ASSERT_EQ(randomInt(-1, 0, true), -1);
    }
}

TEST(RandomNumbersHelpers, RandomIntFullIntRangeStaysInItsFirstValues)
{
    threadSrand(8);
    for (int i = 0; i < 1000; ++i) {
        // The width here is 2^32, which fits neither int nor quint32. Since a draw ends at 32767,
        // only the lowest 32768 values can come up.
        const int value = randomInt(INT_MIN, INT_MAX, false);
        ASSERT_GE(value, INT_MIN);
        ASSERT_LE(value, INT_MIN + 32767);
    }
}

TEST(RandomNumbersHelpers, RandomIntIsRoughlyUniform)
{
    threadSrand(2718);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i)
        ++counts[randomInt(1, 6, false) - 1];
    for (int count : counts) {
        EXPECT_GT(count, 9000);
        EXPECT_LT(count, 11000);
    }
}

TEST(RandomNumbersHelpers, PercentChanceBoundaries)
{
    const std::vector<int> draws = referenceDraws(404, 2000);
    threadSrand(404);
    // Four calls per round and four draws per round: even the settled chances 0, 100 and -5 use up
    // a draw, so the call with 37 sees draws[i + 3]. Remainders 0 to 36 count as a hit.
    for (int i = 0; i < 2000; i += 4) {
        ASSERT_FALSE(percentChance(0));
        ASSERT_TRUE(percentChance(100));
        ASSERT_FALSE(percentChance(-5));
        ASSERT_EQ(percentChance(37), draws[i + 3] % 100 < 37);
    }
    threadSrand(405);
    for (int i = 0; i < 500; ++i) {
        // The draw is turned into 1 to 100 and has to exceed the chance, so 0 is missed every time
        // and 100 never. A chance of 30 is missed for 31 to 100, 70 cases in a hundred.
        ASSERT_TRUE(percentChanceMissed(0));
        ASSERT_FALSE(percentChanceMissed(100));
    }
    const std::vector<int> missedDraws = referenceDraws(406, 1000);
    threadSrand(406);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(percentChanceMissed(30), 30 < missedDraws[i] % 100 + 1);
}

TEST(RandomNumbersHelpers, WeightedPicksSplitTheHundredAtTheBounds)
{
    const std::vector<int> draws = referenceDraws(555, 20000);
    std::set<int> seen;
    threadSrand(555);
    for (int i = 0; i < 10000; ++i) {
        // Shifted to 1 to 100 so that the weights act as inclusive upper bounds: 30 still picks 0,
        // 31 picks 1 and 61 picks 2.
        const int d = draws[i] % 100 + 1;
        seen.insert(d);
        ASSERT_EQ(weightedPick3(30, 30), d <= 30 ? 0 : d <= 60 ? 1 : 2) << "d = " << d;
    }
    // There is no new seed, so these calls go on at draw 10000. Weights 10, 20 and 30 add up to
    // the bounds 10, 30 and 60, and the rest goes to 3.
    for (int i = 10000; i < 20000; ++i) {
        const int d = draws[i] % 100 + 1;
        ASSERT_EQ(weightedPick4(10, 20, 30), d <= 10   ? 0
                                             : d <= 30 ? 1
                                             : d <= 60 ? 2
                                                       : 3)
            << "d = " << d;
    }
    // Makes sure the three-way loop really met both sides of each bound; otherwise a wrong
    // comparison could pass unnoticed.
    for (int bound : {1, 30, 31, 60, 61, 100})
        EXPECT_EQ(seen.count(bound), 1u) << "boundary draw " << bound << " never came up";
}

TEST(RandomNumbersHelpers, CentredDegenerateCasesAndDrawCounts)
{
    const int firstDraw = drawSequence(9, 1)[0];
    threadSrand(9);
    EXPECT_EQ(randomIntCentred(1, 1, false), 1);
    EXPECT_EQ(randomIntCentred(0, 0, true), 0);
    // Reversed bounds give 0 here, unlike randomInt, which returns low.
    EXPECT_EQ(randomIntCentred(3, 1, false), 0);
    EXPECT_EQ(threadRand(), firstDraw); // none of the above drew

    // (1, 2): one draw e, f = 1, result 1 + e % 2.
    const std::vector<int> draws = referenceDraws(10, 2);
    threadSrand(10);
    EXPECT_EQ(randomIntCentred(1, 2, false), 1 + draws[0] % 2);
    EXPECT_EQ(threadRand(), draws[1]);
}

TEST(RandomNumbersHelpers, CentredReplaysTwoDraws)
{
    // Count 7 (odd): k = 3, e = d1 % 4, f = d2 % 4 + 1. Count 8 (even): k = 4, e = d1 % 5,
    // f = d2 % 4 + 1.
    const std::vector<int> draws = referenceDraws(11, 4000);
    threadSrand(11);
    for (int i = 0; i < 2000; i += 2) {
        const int odd = randomIntCentred(-3, 3, false);
        // Both remainders run from 0 to 3, so the sum runs from -3 to 3, and draws 0 and 0 give
        // -3. The middle is likeliest because the most pairs lead to it.
        ASSERT_EQ(odd, -3 - 1 + draws[i] % 4 + draws[i + 1] % 4 + 1);
    }
    for (int i = 2000; i < 4000; i += 2) {
        const int even = randomIntCentred(1, 8, false);
        // With an even count the first remainder has five values and the second four. Of the 20
        // pairs, four give 4 and four give 5, while 1 and 8 have one each.
        ASSERT_EQ(even, 1 - 1 + draws[i] % 5 + draws[i + 1] % 4 + 1);
    }
}

TEST(RandomNumbersHelpers, CentredShapeAndNonZero)
{
    threadSrand(1234);
    std::map<int, int> counts;
    const int total = 90000;
    for (int i = 0; i < total; ++i)
        ++counts[randomIntCentred(1, 5, false)];
    // A triangle: 1, 2, 3, 2, 1 ninths.
    const int expected[] = {1, 2, 3, 2, 1};
    for (int value = 1; value <= 5; ++value) {
        const double share = double(counts[value]) / total;
        EXPECT_NEAR(share, expected[value - 1] / 9.0, 0.01) << value;
    }
    // The loop above has already created entries 1 to 5 by indexing, so a size of 5 here means
    // that no other value was returned.
    EXPECT_EQ(counts.size(), 5u);

    threadSrand(4321);
    for (int i = 0; i < 5000; ++i) {
        const int value = randomIntCentred(-1, 1, true);
        ASSERT_TRUE(value == -1 || value == 1) << value;
        ASSERT_NE(randomIntCentred(0, 1, true), 0);
    }
}

TEST(RandomNumbersLowWeighted, IndexWalkBoundaries)
{
    // Weights 5, 4, 3, 2, 1: r 0..4 -> 0, 5..8 -> 1, 9..11 -> 2, 12..13 -> 3, 14 -> 4.
    const int expected[15] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4};
    // r must stay below 15, the sum of the weights. For example, r = 7 passes the 5 of index 0 and
    // lies 2 into the 4 of index 1.
    for (quint32 r = 0; r < 15; ++r)
        EXPECT_EQ(RandomNumbersDetail::lowWeightedIndex(r, 5), expected[r]) << "r = " << r;
}

TEST(RandomNumbersLowWeighted, DegenerateRanges)
{
    EXPECT_EQ(randomIntLowWeighted(4, 4), 4);
    EXPECT_EQ(randomIntLowWeighted(5, 4), 0);
    // A local engine makes drawing visible: its next output must still be the first one of seed 1.
    std::mt19937 engine(1);
    EXPECT_EQ(RandomNumbersDetail::pickLowWeighted(engine, 4, 4), 4);
    EXPECT_EQ(RandomNumbersDetail::pickLowWeighted(engine, 5, 4), 0);
    EXPECT_EQ(engine(), std::mt19937(1)()); // neither drew
}

TEST(RandomNumbersLowWeighted, WeightsFollowTheTriangle)
{
    std::mt19937 engine(20240601);
    std::map<int, int> counts;
    const int total = 150000;
    for (int i = 0; i < total; ++i)
        ++counts[RandomNumbersDetail::pickLowWeighted(engine, 2, 6)];
    // Checked before the loop, since indexing the map there would add missing values.
    EXPECT_EQ(counts.size(), 5u);
    for (int value = 2; value <= 6; ++value) {
        const double share = double(counts[value]) / total;
        // Weights 5, 4, 3, 2, 1 add up to 15, so 2 should take 5/15 of the picks and 6 only 1/15.
        EXPECT_NEAR(share, (7 - value) / 15.0, 0.01) << value;
    }
}

TEST(RandomNumbersLowWeighted, SharedEngineStaysInRange)
{
    threadSrand(17);
    for (int i = 0; i < 2000; ++i) {
        const int value = randomIntLowWeighted(-3, 10);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 10);
    }
}

// A range whose weights would pass 2^32 - 1 is cut to its first values instead of wrapping.
TEST(RandomNumbersLowWeighted, HugeRangeIsCutNotWrapped)
{
    std::mt19937 engine(3);
    // For n values the weights add up to n * (n + 1) / 2, which passes 2^32 - 1 from n = 92682 on;
    // the full int range is far beyond that.
    for (int i = 0; i < 200; ++i) {
        const int value = RandomNumbersDetail::pickLowWeighted(engine, INT_MIN, INT_MAX);
        ASSERT_GE(value, INT_MIN);
        ASSERT_LT(value, INT_MIN + kMaxLowWeightedCount);
    }
    for (int i = 0; i < 200; ++i) {
        // Both ends count, so this range has one value more than the limit, and its last value
        // must never be returned.
        const int value = RandomNumbersDetail::pickLowWeighted(engine, 0, kMaxLowWeightedCount);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, kMaxLowWeightedCount);
    }
}

TEST(RandomNumbersShuffle, IsAPermutation)
{
    std::vector<int> values(50);
    // The values are distinct and rising, so sorting the shuffled copy must give back the original
    // exactly.
    for (int i = 0; i < 50; ++i)
        values[i] = i * 3 - 7;
    std::vector<int> shuffled = values;
    shuffleInts(shuffled.data(), int(shuffled.size()));
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, values);

    int single = 42;
    // One element and an empty range with a null pointer leave nothing to swap.
    shuffleInts(&single, 1);
    EXPECT_EQ(single, 42);
    shuffleInts(nullptr, 0);
}

TEST(RandomNumbersShuffle, SeededShuffleReplaysFisherYates)
{
    // Count 4: steps i = 0, 1, 2, each swapping values[i] with values[i + u % (4 - i)].
    std::mt19937 draws(77);
    std::array<int, 4> expected = {10, 20, 30, 40};
    // The cast keeps the modulo in 32 bits even where the engine's result type is wider. The last
    // element needs no step, as it has nothing left to swap with.
    for (int i = 0; i < 3; ++i)
        std::swap(expected[i], expected[i + int(quint32(draws()) % quint32(4 - i))]);
    std::mt19937 engine(77);
    std::array<int, 4> values = {10, 20, 30, 40};
    RandomNumbersDetail::shuffleIntsWith(engine, values.data(), 4);
    EXPECT_EQ(values, expected);

    std::mt19937 pair(5);
    std::array<int, 2> two = {1, 2};
    RandomNumbersDetail::shuffleIntsWith(pair, two.data(), 2);
    std::mt19937 oneDraw(5);
    oneDraw();
    EXPECT_EQ(pair(), oneDraw()); // a count of 2 makes exactly one draw
}

TEST(RandomNumbersShuffle, AllOrdersOfThreeRoughlyEqual)
{
    std::mt19937 engine(99);
    std::map<std::array<int, 3>, int> counts;
    for (int i = 0; i < 60000; ++i) {
        // Rebuilt each round so that every shuffle starts from the same order; the six orders
        // should then come up about 10000 times each.
        std::array<int, 3> values = {1, 2, 3};
        RandomNumbersDetail::shuffleIntsWith(engine, values.data(), 3);
        ++counts[values];
    }
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& entry : counts) {
        EXPECT_GT(entry.second, 9000);
        EXPECT_LT(entry.second, 11000);
    }
}

TEST(RandomNumbersMersenneTwister, KnownOutputs)
{
    std::mt19937 engine(5489);
    EXPECT_EQ(engine(), 3499211612u);
    // One output before, 9998 skipped and one after make 10000, the position for which the C++
    // standard fixes this value.
    engine.discard(9998);
    EXPECT_EQ(engine(), 4123659995u); // the 10000th output
}

TEST(RandomNumbersMersenneTwister, SharedEnginesAreSafeAcrossThreads)
{
    std::vector<std::thread> workers;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while threads are starting. The
        // workers only count failures, atomically, and the main thread asserts once they are
        // joined.
        workers.emplace_back([t, &failures] {
            threadSrand(quint32(t + 1));
            for (int i = 0; i < 500; ++i) {
                std::array<int, 8> values = {0, 1, 2, 3, 4, 5, 6, 7};
                shuffleInts(values.data(), 8);
                std::array<int, 8> sorted = values;
                std::sort(sorted.begin(), sorted.end());
                // Two shuffles overlapping on the same engine must still leave each thread's own
                // eight values complete, with none lost or repeated.
                if (sorted != std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7})
                    ++failures;
                const int value = randomIntLowWeighted(1, 9);
                if (value < 1 || value > 9)
                    ++failures;
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(failures.load(), 0);
}
