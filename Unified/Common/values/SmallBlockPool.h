// Per-thread pools of small freed blocks for the engine's most built and dropped objects:
// expression nodes and the factor arrays of terms. Simplifying builds and drops trees node by node,
// far more blocks at a time than the general allocator keeps at hand for one size, so freed
// blocks wait here for the next block of their size built on the same thread.
#pragma once

#include <cstddef>

namespace SmallBlockPool {

// A block of at least size bytes, aligned as operator new aligns; throws std::bad_alloc.
void* take(std::size_t size);
// Gives back a block that take returned for the same size.
void giveBack(void* block, std::size_t size) noexcept;

} // namespace SmallBlockPool
