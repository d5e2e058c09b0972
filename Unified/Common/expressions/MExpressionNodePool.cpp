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

// A trivial thread-local: usable at any point of a thread's life, also while it ends.
struct NodePool
{
    FreeBlock* freeNodes = nullptr;
    int freeCount = 0;
    int state = PoolUnused;
};
// The library is linked at start, never opened later, so the pool can sit in the initial thread
// block and be reached without a lookup call (one per node built or freed otherwise).
#if defined(__GNUC__) && !defined(_WIN32)
thread_local NodePool t_pool __attribute__((tls_model("initial-exec")));
#else
thread_local NodePool t_pool;
#endif

// Returns the pooled blocks when the thread ends; nodes freed later go straight back.
struct PoolCloser
{
    ~PoolCloser()
    {
        NodePool& pool = t_pool;
        pool.state = PoolClosed;
        while (pool.freeNodes) {
            FreeBlock* next = pool.freeNodes->next;
            ::operator delete(static_cast<void*>(pool.freeNodes));
            pool.freeNodes = next;
        }
        pool.freeCount = 0;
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

void* MExpression::operator new(std::size_t size)
{
#if ONDREL_NODE_POOL
    NodePool& pool = t_pool;
    if (size == sizeof(MExpression) && pool.freeNodes) {
        FreeBlock* block = pool.freeNodes;
        pool.freeNodes = block->next;
        --pool.freeCount;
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
    NodePool& pool = t_pool;
    if (size == sizeof(MExpression) && pool.freeCount < kMaxPooledNodes &&
        pool.state != PoolClosed) {
        if (pool.state == PoolUnused)
            openPool();
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = pool.freeNodes;
        pool.freeNodes = freed;
        ++pool.freeCount;
        return;
    }
#endif
    ::operator delete(block);
}
