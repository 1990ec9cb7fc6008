#pragma once

#include <cstdint>

// Counts the heap allocations made on this thread while a `Counter` lives, through the test program's
// replacement of the global allocation functions (UiAllocationCounter.cpp).
// AddressSanitizer keeps its own allocation functions and checks that they pair up, so under it the
// counter is not installed and `Available` says so.
#if defined(__SANITIZE_ADDRESS__)
#define UI_ALLOC_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UI_ALLOC_SANITIZED 1
#endif
#endif

namespace ui_alloc {

constexpr bool Available() {
#if defined(UI_ALLOC_SANITIZED)
    return false;
#else
    return true;
#endif
}

void SetCounting(bool on);
std::int64_t Count();

class Counter {
public:
    Counter() { SetCounting(true); }
    ~Counter() { SetCounting(false); }
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;
    std::int64_t Count() const { return ui_alloc::Count(); }
};

}  // namespace ui_alloc
