#include "RandomNumbers.h"

#include "StartupGlobalChain.h"

#include <QTime>

#include <mutex>
#include <utility>

namespace {

// PCG32 (XSH-RR) with a fixed stream. Seeding follows the reference: step from 0, add the
// seed, step again.
constexpr quint64 kPcgMultiplier = 6364136223846793005ULL;
constexpr quint64 kPcgIncrement = 1442695040888963407ULL;

constexpr quint64 pcgStep(quint64 state)
{
    return state * kPcgMultiplier + kPcgIncrement;
}

constexpr quint64 pcgSeededState(quint32 seed)
{
    return pcgStep(pcgStep(0) + seed);
}

thread_local quint64 t_generatorState = pcgSeededState(1);

// One process-wide engine with its lock (a start-up global). Built on first use, so no static
// initialiser of another file can reach it before it exists.
struct SharedEngine
{
    std::mutex& mutex;
    std::mt19937 engine;
    bool seeded = false;
};

SharedEngine& shuffleEngine()
{
    static SharedEngine shared{shuffleEngineMutex(), std::mt19937(), false};
    return shared;
}

SharedEngine& lowWeightedEngine()
{
    static SharedEngine shared{lowWeightedEngineMutex(), std::mt19937(), false};
    return shared;
}

// The fallback of a redraw loop that kept drawing 0 from a range holding 0 and another value.
int nonZeroNearZero(int high)
{
    return high >= 1 ? 1 : -1;
}

// Width of [low, high]; 64 bits so the full int range does not overflow.
qint64 rangeCount(int low, int high)
{
    return qint64(high) - qint64(low) + 1;
}

quint32 lowWeightedSeed()
{
    // The engine must not start from seed 0; the calling thread's generator gives a non-zero draw
    // within a few tries, the bound only keeps the loop finite.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int draw = threadRand();
        if (draw != 0)
            return quint32(draw);
    }
    return 1;
}

quint32 shuffleSeed()
{
    const int local = 0;
    const QTime now = QTime::currentTime();
    const quint32 millis = now.isValid() ? quint32(now.msecsSinceStartOfDay()) : 0;
    return millis ^ quint32(reinterpret_cast<quintptr>(&local));
}

template <typename Draw> void shuffleWithDraw(int* values, int count, Draw draw)
{
    if (values == nullptr || count <= 1)
        return;
    for (int i = 0; i < count - 1; ++i) {
        const quint32 u = draw();
        const int j = i + int(u % quint32(count - i));
        std::swap(values[i], values[j]);
    }
}

} // namespace

int threadRand()
{
    const quint64 old = t_generatorState;
    t_generatorState = pcgStep(old);
    const quint32 xorShifted = quint32(((old >> 18) ^ old) >> 27);
    const quint32 rotation = quint32(old >> 59);
    const quint32 output = (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
    return int(output >> 17);
}

void threadSrand(quint32 seed)
{
    t_generatorState = pcgSeededState(seed);
}

quint64 threadRandState()
{
    return t_generatorState;
}

void setThreadRandState(quint64 state)
{
    t_generatorState = state;
}

void seedRandomFromClock()
{
    seedRandomFromClock(QTime::currentTime());
}

void seedRandomFromClock(const QTime& time)
{
    if (!time.isValid()) {
        threadSrand(0);
        return;
    }
    threadSrand(quint32(time.msec() * time.second() + time.minute() * time.hour()));
}

int randomInt(int low, int high, bool nonZero)
{
    if (low >= high)
        return low;
    const qint64 count = rangeCount(low, high);
    for (int attempt = 0; attempt < kMaxNonZeroRedraws; ++attempt) {
        const int result = int(low + threadRand() % count);
        if (!nonZero || result != 0)
            return result;
    }
    return nonZeroNearZero(high);
}

bool percentChance(int percent)
{
    return threadRand() % 100 < percent;
}

bool percentChanceMissed(int percent)
{
    return percent < threadRand() % 100 + 1;
}

int weightedPick3(int percent0, int percent1)
{
    const qint64 d = threadRand() % 100 + 1;
    if (d <= percent0)
        return 0;
    if (d <= qint64(percent0) + percent1)
        return 1;
    return 2;
}

int weightedPick4(int percent0, int percent1, int percent2)
{
    const qint64 d = threadRand() % 100 + 1;
    if (d <= percent0)
        return 0;
    if (d <= qint64(percent0) + percent1)
        return 1;
    if (d <= qint64(percent0) + percent1 + percent2)
        return 2;
    return 3;
}

int randomIntCentred(int low, int high, bool nonZero)
{
    if (high < low)
        return 0;
    if (low == 0 && high == 0 && nonZero)
        return 0;
    const qint64 count = rangeCount(low, high);
    const qint64 half = count / 2;
    for (int attempt = 0; attempt < kMaxNonZeroRedraws; ++attempt) {
        // e over 0..half, f over 1..half (even count) or 1..half+1 (odd count): e + f covers
        // 1..count with its peak in the middle. e is drawn before f.
        const qint64 e = half > 0 ? threadRand() % (half + 1) : 0;
        qint64 f = 1;
        if (count % 2 == 0) {
            if (half > 1)
                f = threadRand() % half + 1;
        } else if (half > 0) {
            f = threadRand() % (half + 1) + 1;
        }
        const int result = int(low - 1 + e + f);
        if (!nonZero || result != 0)
            return result;
    }
    return nonZeroNearZero(high);
}

int randomIntLowWeighted(int low, int high)
{
    if (high < low)
        return 0;
    if (high == low)
        return low;
    SharedEngine& shared = lowWeightedEngine();
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (!shared.seeded) {
        shared.engine.seed(lowWeightedSeed());
        shared.seeded = true;
    }
    return RandomNumbersDetail::pickLowWeighted(shared.engine, low, high);
}

void shuffleInts(int* values, int count)
{
    shuffleWithDraw(values, count, [] {
        SharedEngine& shared = shuffleEngine();
        std::lock_guard<std::mutex> lock(shared.mutex);
        if (!shared.seeded) {
            shared.engine.seed(shuffleSeed());
            shared.seeded = true;
        }
        return quint32(shared.engine());
    });
}

namespace RandomNumbersDetail {

int lowWeightedIndex(quint32 r, quint32 count)
{
    // Weights count, count - 1, ..., 1; the running sum stays below 2^32 for every allowed count.
    quint64 sum = 0;
    for (quint32 j = 0; j < count; ++j) {
        sum += count - j;
        if (sum > r)
            return int(j);
    }
    return int(count) - 1;
}

int pickLowWeighted(std::mt19937& engine, int low, int high)
{
    if (high < low)
        return 0;
    if (high == low)
        return low;
    const quint32 count = quint32(qMin<qint64>(rangeCount(low, high), kMaxLowWeightedCount));
    const quint32 total = quint32(quint64(count) * (count + 1) / 2);
    // Rejection keeps u % total unbiased but for the inclusive bound itself. A draw is rejected
    // with a chance of at most about one half, so the bound on the draws is never reached.
    const quint32 limit = total * (0xFFFFFFFFu / total);
    quint32 u = quint32(engine());
    for (int attempt = 1; u > limit && attempt < 1000; ++attempt)
        u = quint32(engine());
    return low + lowWeightedIndex(u % total, count);
}

void shuffleIntsWith(std::mt19937& engine, int* values, int count)
{
    shuffleWithDraw(values, count, [&engine] { return quint32(engine()); });
}

} // namespace RandomNumbersDetail
