/*
 * Times one Invoke that reaches ten listeners, all adding to one sum.
 */
#include "engine/core/Event.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EventInvokeTenListeners(benchmark::State& state) {
    engine::Event<int> event;
    int sum = 0;
    for (std::uintptr_t i = 0; i < 10; ++i) {
        // The index keeps the keys distinct, as they share one address.
        event.AddListener(engine::ListenerKey(&sum, i), [&sum](int v) { sum += v; });
    }
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventInvokeTenListeners);

}  // namespace
