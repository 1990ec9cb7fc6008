#include "engine/tween/TweenBlocks.h"

#include <array>
#include <vector>

namespace engine::detail {

namespace tween_blocks {

constexpr std::size_t GRAIN = 16;
constexpr std::size_t CLASSES = TweenBlocks::LARGEST / GRAIN;

// Size class 0 holds blocks up to 16 bytes, class 1 up to 32, and so on.
std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / GRAIN;
}

// Set when this thread's lists are gone (at its exit): tweens dropped after that use the heap directly.
thread_local bool g_listsGone = false;

struct FreeLists {
    std::array<std::vector<void*>, CLASSES> lists;

    FreeLists() = default;
    FreeLists(const FreeLists&) = delete;
    FreeLists& operator=(const FreeLists&) = delete;
    ~FreeLists() {
        g_listsGone = true;
        for (std::vector<void*>& list : lists) {
            for (void* block : list)
                ::operator delete(block);
            list.clear();
        }
    }
};

FreeLists& Lists() {
    thread_local FreeLists lists;
    return lists;
}

}  // namespace tween_blocks

void* TweenBlocks::Take(std::size_t size) {
    if (size > LARGEST || tween_blocks::g_listsGone) return ::operator new(size);
    const std::size_t sizeClass = tween_blocks::ClassOf(size);
    std::vector<void*>& list = tween_blocks::Lists().lists[sizeClass];
    if (list.empty())
        return ::operator new((sizeClass + 1) * tween_blocks::GRAIN);  // every block of a class is as large
    void* block = list.back();
    list.pop_back();
    return block;
}

void TweenBlocks::Give(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size > LARGEST || tween_blocks::g_listsGone) {
        ::operator delete(block);
        return;
    }
    std::vector<void*>& list = tween_blocks::Lists().lists[tween_blocks::ClassOf(size)];
    try {
        list.push_back(block);
    } catch (...) {
        ::operator delete(block);
    }
}

}  // namespace engine::detail
