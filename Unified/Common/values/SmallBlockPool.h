// Per-thread pools of small freed blocks for the engine's most built and dropped objects:
// expression nodes, their child lists and the factor arrays of terms. Simplifying builds and drops
// trees node by node, far more blocks at a time than the general allocator keeps at hand for one
// size, so freed blocks wait here for the next block of their size built on the same thread.
#pragma once

#include <cstddef>

// Address-checked builds bypass the pools so that every use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define ONDREL_BLOCK_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ONDREL_BLOCK_POOL 0
#endif
#endif
#ifndef ONDREL_BLOCK_POOL
#define ONDREL_BLOCK_POOL 1
#endif

// Where the thread's pool can be named from a header without a lookup call, the usual case of
// takeSized and giveBackSized is compiled into their callers.
#if ONDREL_BLOCK_POOL && defined(__GNUC__) && !defined(_WIN32)
#define ONDREL_INLINE_BLOCK_POOL 1
#else
#define ONDREL_INLINE_BLOCK_POOL 0
#endif

namespace SmallBlockPool {

// A block of at least size bytes, aligned as operator new aligns; throws std::bad_alloc.
void* take(std::size_t size);
// Gives back a block that take returned for the same size.
void giveBack(void* block, std::size_t size) noexcept;

namespace Detail {

struct FreeBlock
{
    FreeBlock* next;
};

// Sizes are pooled in steps of 16 bytes up to 272; larger blocks go to the general allocator.
constexpr std::size_t kStep = 16;
constexpr int kClasses = 17;
// Enough for the largest trees the engine builds in one go; past it freed blocks go back at once.
constexpr std::size_t kMaxPooledBytes = 2 * 1024 * 1024;

enum PoolState
{
    PoolUnused,
    PoolOpen,
    PoolClosed
};

// Plain data, so that it is usable at any point of a thread's life, also while it ends.
struct BlockPool
{
    FreeBlock* freeBlocks[kClasses];
    std::size_t pooledBytes;
    int state;
};

#if ONDREL_INLINE_BLOCK_POOL
// The library is linked at start, never opened later, so the pool can sit in the initial thread
// block and be reached without a lookup call.
extern __thread BlockPool t_pool __attribute__((tls_model("initial-exec")));
#endif

} // namespace Detail

// take and giveBack for a size fixed when compiling: the size class is worked out by the
// compiler, and a block the pool holds (or has room for) costs no call.
template <std::size_t Size> inline void* takeSized()
{
#if ONDREL_INLINE_BLOCK_POOL
    constexpr std::size_t index = (Size - 1) / Detail::kStep;
    if constexpr (Size != 0 && index < std::size_t(Detail::kClasses)) {
        Detail::BlockPool& pool = Detail::t_pool;
        Detail::FreeBlock* block = pool.freeBlocks[index];
        if (block) {
            pool.freeBlocks[index] = block->next;
            pool.pooledBytes -= Detail::kStep * (index + 1);
            return block;
        }
    }
#endif
    return take(Size);
}

template <std::size_t Size> inline void giveBackSized(void* block) noexcept
{
#if ONDREL_INLINE_BLOCK_POOL
    constexpr std::size_t index = (Size - 1) / Detail::kStep;
    if constexpr (Size != 0 && index < std::size_t(Detail::kClasses)) {
        Detail::BlockPool& pool = Detail::t_pool;
        const std::size_t pooled = pool.pooledBytes + Detail::kStep * (index + 1);
        // A pool not yet opened on this thread, closed or full is left to giveBack.
        if (block && pool.state == Detail::PoolOpen && pooled <= Detail::kMaxPooledBytes) {
            auto* freed = static_cast<Detail::FreeBlock*>(block);
            freed->next = pool.freeBlocks[index];
            pool.freeBlocks[index] = freed;
            pool.pooledBytes = pooled;
            return;
        }
    }
#endif
    giveBack(block, Size);
}

} // namespace SmallBlockPool
