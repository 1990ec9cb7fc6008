#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
bool g_counting = false;
std::int64_t g_count = 0;

void* Allocate(std::size_t size) {
    if (g_counting) ++g_count;
    // malloc(0) may return null, which would be taken for exhaustion here, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace bench_alloc {
void SetCounting(bool on) {
    g_counting = on;
}
std::int64_t Count() {
    return g_count;
}
}  // namespace bench_alloc

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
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
// The non-throwing forms too (the standard library's temporary buffers use them): every form that a replaced
// delete may free must come from the same malloc, or a checked build reports a mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting) ++g_count;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting) ++g_count;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
