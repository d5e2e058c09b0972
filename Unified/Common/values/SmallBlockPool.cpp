// Each pooled block is its own allocation: a block freed on another thread than the one that
// built it simply joins that thread's pool.

#include "SmallBlockPool.h"

#include "CompilerHints.h"

#include <new>

namespace SmallBlockPool::Detail {

#if ONDREL_INLINE_BLOCK_POOL
__thread BlockPool t_pool __attribute__((tls_model("initial-exec"))) = {};
#elif defined(__GNUC__) && !defined(_WIN32)
thread_local BlockPool t_pool __attribute__((tls_model("initial-exec"))) = {};
#else
thread_local BlockPool t_pool = {};
#endif

} // namespace SmallBlockPool::Detail

namespace {

using namespace SmallBlockPool::Detail;

// The size class of a block, or -1 for sizes the pools do not keep.
int sizeClass(std::size_t size)
{
    if (size == 0 || size > kStep * kClasses)
        return -1;
    return int((size - 1) / kStep);
}

// Returns the pooled blocks when the thread ends; blocks given back later go straight back.
struct PoolCloser
{
    ~PoolCloser()
    {
        BlockPool& pool = t_pool;
        pool.state = PoolClosed;
        for (FreeBlock*& head : pool.freeBlocks) {
            while (head) {
                FreeBlock* next = head->next;
                ::operator delete(static_cast<void*>(head));
                head = next;
            }
        }
        pool.pooledBytes = 0;
    }
};

void openPool()
{
    // Constructing the closer registers its destructor for this thread's exit.
    thread_local PoolCloser closer;
    (void)closer;
    t_pool.state = PoolOpen;
}

} // namespace

void* SmallBlockPool::take(std::size_t size)
{
#if ONDREL_BLOCK_POOL
    const int index = sizeClass(size);
    if (index < 0)
        return ::operator new(size);
    BlockPool& pool = t_pool;
    FreeBlock*& head = pool.freeBlocks[index];
    if (head) {
        FreeBlock* block = head;
        head = block->next;
        pool.pooledBytes -= kStep * std::size_t(index + 1);
        return block;
    }
    // Every block of a class has the class's full size, so any block of it fits any size of it.
    return ::operator new(kStep * std::size_t(index + 1));
#else
    return ::operator new(size);
#endif
}

#if ONDREL_BLOCK_POOL
namespace {

// What the common case below leaves: the pool's first use on this thread, a closed or full pool,
// and sizes the pools do not keep. Kept out of line so that the common case saves no registers.
ONDREL_NOINLINE void giveBackSlowly(void* block, std::size_t size) noexcept
{
    const int index = sizeClass(size);
    if (index < 0) {
        ::operator delete(block);
        return;
    }
    BlockPool& pool = t_pool;
    const std::size_t bytes = kStep * std::size_t(index + 1);
    if (pool.state != PoolClosed && pool.pooledBytes + bytes <= kMaxPooledBytes) {
        if (pool.state == PoolUnused)
            openPool();
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = pool.freeBlocks[index];
        pool.freeBlocks[index] = freed;
        pool.pooledBytes += bytes;
        return;
    }
    ::operator delete(block);
}

} // namespace
#endif

void SmallBlockPool::giveBack(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
#if ONDREL_BLOCK_POOL
    // Size 0 wraps to a huge class and goes the slow way like every size the pools do not keep.
    const std::size_t index = (size - 1) / kStep;
    BlockPool& pool = t_pool;
    const std::size_t pooled = pool.pooledBytes + kStep * (index + 1);
    if (index < std::size_t(kClasses) && pool.state == PoolOpen && pooled <= kMaxPooledBytes) {
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = pool.freeBlocks[index];
        pool.freeBlocks[index] = freed;
        pool.pooledBytes = pooled;
        return;
    }
    giveBackSlowly(block, size);
#else
    ::operator delete(block);
#endif
}
