#include "MAdaptiveMutex.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

// Many threads adding to one plain counter under the lock: a lost update shows as a short sum,
// and ThreadSanitizer reports the race if the retry path ever let two holders in at once.
TEST(AdaptiveMutexTest, HoldersExcludeEachOtherUnderContention)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 20000;
    MAdaptiveMutex mutex;
    long long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                std::lock_guard<MAdaptiveMutex> lock(mutex);
                ++counter;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(counter, static_cast<long long>(kThreads) * kRounds);
}

// A holder that keeps the lock past the retries makes the other thread sleep in the underlying
// mutex; it still gets the lock once the holder lets go.
TEST(AdaptiveMutexTest, TryLockFailsWhileHeldAndWaiterGetsItAfterwards)
{
    MAdaptiveMutex mutex;
    std::unique_lock<MAdaptiveMutex> held(mutex);
    bool tried = true;
    std::thread other([&] { tried = mutex.try_lock(); });
    other.join();
    EXPECT_FALSE(tried);

    bool entered = false;
    std::thread waiter([&] {
        std::lock_guard<MAdaptiveMutex> lock(mutex);
        entered = true;
    });
    held.unlock();
    waiter.join();
    EXPECT_TRUE(entered);
    EXPECT_TRUE(mutex.try_lock());
    mutex.unlock();
}
