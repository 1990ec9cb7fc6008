#include <benchmark/benchmark.h>

#include <functional>

#include "engine/core/Event.h"

namespace {

// Raising an event with one subscriber, against calling the same handler through a plain std::function.
void BM_EventDispatch(benchmark::State& state) {
    engine::Event<int> event;
    int sum = 0;
    event.Subscribe([&sum](int v) { sum += v; });
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventDispatch);

void BM_EventDispatch_Baseline(benchmark::State& state) {
    int sum = 0;
    std::function<void(int)> handler = [&sum](int v) { sum += v; };
    benchmark::DoNotOptimize(handler);
    for (auto _ : state) {
        handler(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventDispatch_Baseline);

}  // namespace
