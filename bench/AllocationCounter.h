#pragma once

#include <cstdint>

// Counts the heap allocations made while counting is on, through the program's replacement of the global
// allocation functions (AllocationCounter.cpp, kept out of the unity batch so nothing inlines them).
namespace bench_alloc {
void SetCounting(bool on);
std::int64_t Count();
}  // namespace bench_alloc
