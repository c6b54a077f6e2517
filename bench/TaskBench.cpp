#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/async/Async.h"
#include "engine/core/Time.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

engine::Task<> EveryFrame(engine::Scheduler& tasks, std::int64_t& resumes) {
    while (true) {
        co_await engine::NextFrame(tasks);
        ++resumes;
    }
}

// The cost of one task phase with N routines each resuming and waiting again.
void BM_NextFrameRoutines(benchmark::State& state) {
    engine::Time time;
    engine::Scheduler tasks(time);
    std::int64_t resumes = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        EveryFrame(tasks, resumes).Forget();
    }
    for (auto _ : state) {
        time.BeginFrame(kFrame, kFrame);
        tasks.Tick();
    }
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_NextFrameRoutines)->Arg(1000);

engine::Task<> RepeatDelay(engine::Scheduler& tasks, double seconds, std::int64_t& resumes) {
    while (true) {
        co_await engine::Delay(tasks, seconds);
        ++resumes;
    }
}

// N routines on staggered delays of 1 to 10 frames: a few resume per tick, the rest wait.
void BM_DelayRoutines(benchmark::State& state) {
    engine::Time time;
    engine::Scheduler tasks(time);
    std::int64_t resumes = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        RepeatDelay(tasks, kFrame * static_cast<double>(1 + i % 10), resumes).Forget();
    }
    for (auto _ : state) {
        time.BeginFrame(kFrame, kFrame);
        tasks.Tick();
    }
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_DelayRoutines)->Arg(1000);

engine::Task<int> Finished(int value) {
    co_return value;
}

engine::Task<int> AwaitFinished(int value) {
    co_return co_await Finished(value) + 1;
}

// Starting a task that awaits one already finished: two frames and two states.
void BM_AwaitFinishedTask(benchmark::State& state) {
    int sum = 0;
    for (auto _ : state) {
        engine::Task<int> task = AwaitFinished(sum & 7);
        sum += task.Result();
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_AwaitFinishedTask);

}  // namespace
