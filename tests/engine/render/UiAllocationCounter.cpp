/*
 * Unless UI_ALLOC_SANITIZED is defined, replaces the program's global new and delete with malloc
 * and free, counting allocations per thread while counting is on.
 */
#include "UiAllocationCounter.h"

#include <cstdlib>
#include <new>

namespace ui_alloc {

namespace {
thread_local bool t_counting = false;
thread_local std::int64_t t_count = 0;
}  // namespace

void SetCounting(bool on) {
    t_counting = on;
    // Reset on start only, so the count can still be read after counting stops.
    if (on) t_count = 0;
}

std::int64_t Count() {
    return t_count;
}

void* Allocate(std::size_t size) {
    if (t_counting) ++t_count;
    // malloc(0) may return null, which would look like a failed allocation.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace ui_alloc

#if !defined(UI_ALLOC_SANITIZED)
void* operator new(std::size_t size) {
    return ui_alloc::Allocate(size);
}
void* operator new[](std::size_t size) {
    return ui_alloc::Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#endif
