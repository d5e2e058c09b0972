// Every random decision of the program: the per-thread generator and the helpers drawing from it.
#pragma once

#include <QtGlobal>

#include <random>

class QTime;

// Questions are built on worker threads as well as on the GUI thread, so the everyday source is a
// generator whose state lives in each thread: no lock, and one thread's draws never shift another
// thread's sequence. A thread that never seeds draws as if seeded with 1. The algorithm is fixed
// (PCG32, top 15 bits of each output) so a seed gives the same worksheet on every build.
//
// Two helpers instead share process-wide Mersenne Twister engines (MT19937), each behind its own
// mutex and seeded lazily on its first use: shuffleInts and randomIntLowWeighted.

// One draw of the calling thread's generator, 0..32767.
int threadRand();
// Restarts the calling thread's generator; the same seed always gives the same sequence.
void threadSrand(quint32 seed);
// Where the calling thread's generator stands, and putting it there: work that stops on one
// thread and goes on on another keeps drawing the one sequence.
quint64 threadRandState();
void setThreadRandState(quint64 state);

// Seeds the calling thread's generator from the local time of day:
// millisecond * second + minute * hour. Called once by main on the GUI thread.
void seedRandomFromClock();
// The same from a given time; an invalid time seeds with 0.
void seedRandomFromClock(const QTime& time);

// The helpers below reduce one draw by the remainder operator, so a range wider than 32768 values
// is only covered in its first 32768 values.

// An int in [low, high], both ends included. low >= high returns low without drawing. With nonZero
// set, draws again while the result is 0 (see kMaxNonZeroRedraws).
int randomInt(int low, int high, bool nonZero = false);

// True with a chance of percent per cent (0 or less never, 100 or more always). One draw.
bool percentChance(int percent);
// True with a chance of (100 - percent) per cent (0 or less always, 100 or more never). One draw.
bool percentChanceMissed(int percent);

// With d = draw % 100 + 1: 0 when d <= percent0, 1 when d <= percent0 + percent1, else 2.
int weightedPick3(int percent0, int percent1);
// As weightedPick3 with a third bound: 0, 1, 2 or 3.
int weightedPick4(int percent0, int percent1, int percent2);

// An int in [low, high] from the sum of two uniform draws, so middle values are likelier (a
// triangle for an odd count, a trapezoid for an even one). high < low returns 0; a single value
// returns it without drawing. With nonZero set, draws again while the result is 0.
int randomIntCentred(int low, int high, bool nonZero = false);

// An int in [low, high] where low + j has weight m - j (m = high - low + 1), so low is m times as
// likely as high. high < low returns 0, high == low returns low. Draws from the shared
// low-weighted engine; its first use seeds it from the calling thread's generator.
int randomIntLowWeighted(int low, int high);

// Fisher-Yates shuffle in place, front to back, drawing from the shared shuffle engine (locked
// once per step). A count of 0 or 1 does nothing and does not touch the engine.
void shuffleInts(int* values, int count);

// A "draw again while 0" loop gives up after this many draws; it then returns the value nearest
// to 0 that is not 0 (1, or -1 when the range ends at 0). A range of two or more values reaches a
// non-zero value long before, so this only guards against an endless loop.
constexpr int kMaxNonZeroRedraws = 1000;

// The weights of randomIntLowWeighted must total at most 2^32 - 1; a wider range is cut to its
// first kMaxLowWeightedCount values.
constexpr int kMaxLowWeightedCount = 92681;

// The engine-independent cores of the two shared-engine helpers, open to the tests so that they
// can run them on an engine with a known seed.
namespace RandomNumbersDetail {
// The index j of randomIntLowWeighted for r in 0..m(m+1)/2 - 1: the first index at which the
// running sum of the weights m, m - 1, ..., 1 exceeds r.
int lowWeightedIndex(quint32 r, quint32 count);
// randomIntLowWeighted drawing from the given engine (no lock, no seeding).
int pickLowWeighted(std::mt19937& engine, int low, int high);
// shuffleInts drawing from the given engine (no lock, no seeding).
void shuffleIntsWith(std::mt19937& engine, int* values, int count);
} // namespace RandomNumbersDetail
