#pragma once

#include <cstddef>
#include <new>

namespace engine::detail {

/// Recycled heap blocks for what every tween makes and drops again (its driver, the shared blocks of its
/// callbacks and link): a freed block waits in a free list of its size class for the next tween, so steady
/// play (kill popups, coin bubbles) stops allocating once the lists hold what it needs.
///
/// One set of lists a thread; a block may be returned on any thread. Blocks past `LARGEST` go to the heap.
class TweenBlocks {
public:
    static constexpr std::size_t LARGEST = 256;

    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
};

/// An allocator over `TweenBlocks`, for `std::allocate_shared`.
template <class T>
struct TweenBlockAllocator {
    using value_type = T;

    TweenBlockAllocator() = default;
    template <class U>
    TweenBlockAllocator(const TweenBlockAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(TweenBlocks::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { TweenBlocks::Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const TweenBlockAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine::detail
