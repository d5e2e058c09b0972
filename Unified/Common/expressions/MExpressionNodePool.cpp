// The per-thread pool of freed expression nodes. Simplifying builds and drops trees node by node,
// far more nodes at a time than the general allocator keeps at hand for one size, so freed nodes
// wait here for the next node built on the same thread. Each pooled block is its own allocation:
// a node freed on another thread than the one that built it simply joins that thread's pool.
// Address-checked builds bypass the pool so that every use after free is still caught.

#include "MExpression.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ONDREL_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ONDREL_NODE_POOL 0
#endif
#endif
#ifndef ONDREL_NODE_POOL
#define ONDREL_NODE_POOL 1
#endif

namespace {

struct FreeBlock
{
    FreeBlock* next;
};

// Enough for the largest trees the engine builds in one go; past it freed nodes go back at once.
constexpr int kMaxPooledNodes = 4096;

enum PoolState
{
    PoolUnused,
    PoolOpen,
    PoolClosed
};

// Trivial thread-locals: usable at any point of a thread's life, also while it ends.
thread_local FreeBlock* t_freeNodes = nullptr;
thread_local int t_freeCount = 0;
thread_local int t_poolState = PoolUnused;

// Returns the pooled blocks when the thread ends; nodes freed later go straight back.
struct PoolCloser
{
    ~PoolCloser()
    {
        t_poolState = PoolClosed;
        while (t_freeNodes) {
            FreeBlock* next = t_freeNodes->next;
            ::operator delete(static_cast<void*>(t_freeNodes));
            t_freeNodes = next;
        }
        t_freeCount = 0;
    }
};

void openPool()
{
    // Constructing the closer registers its destructor for this thread's exit.
    thread_local PoolCloser closer;
    (void)closer;
    t_poolState = PoolOpen;
}

} // namespace

void* MExpression::operator new(std::size_t size)
{
#if ONDREL_NODE_POOL
    if (size == sizeof(MExpression) && t_freeNodes) {
        FreeBlock* block = t_freeNodes;
        t_freeNodes = block->next;
        --t_freeCount;
        return block;
    }
#endif
    return ::operator new(size);
}

void MExpression::operator delete(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
#if ONDREL_NODE_POOL
    if (size == sizeof(MExpression) && t_freeCount < kMaxPooledNodes &&
        t_poolState != PoolClosed) {
        if (t_poolState == PoolUnused)
            openPool();
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = t_freeNodes;
        t_freeNodes = freed;
        ++t_freeCount;
        return;
    }
#endif
    ::operator delete(block);
}
