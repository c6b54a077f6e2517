/*
 * Times the tween phase of a frame: each iteration moves the clock on by a fixed 1/60 s and then
 * ticks the TweenManager once. Three of the benchmarks start endless tweens before the timed loop,
 * so only their stepping is measured; the last one also creates its tweens inside the loop.
 * BeginFrame comes before Tick so that each tick has a new frame to play. The rates reported count
 * tweens, or whole sequences, per second.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// One frame of many endless float tweens: the steady cost of the tween phase.
void BM_TweenTickFloats(benchmark::State& state) {
    engine::Time time;
    engine::TweenManager tweens(time);
    std::vector<float> values(static_cast<std::size_t>(state.range(0)), 0.0f);
    for (float& value : values) {
        // Both lambdas hold a reference into `values`, so the vector must keep its size while the
        // manager lives: a reallocation would leave them dangling.
        tweens.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.7f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        time.BeginFrame(kFrame, kFrame);
        tweens.Tick();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenTickFloats)->Arg(1000);

// Transform moves linked to their objects (each frame also checks the link).
void BM_TweenTickTransformMoves(benchmark::State& state) {
    engine::HeadlessApp app(kFrame);
    engine::Runtime& runtime = app.GetRuntime();
    runtime.Scenes().AddToBuild("Bench", [](engine::Scene&) {});
    engine::Scene& scene = runtime.Scenes().LoadScene(0);
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& object = scene.CreateObject("Mover");
        engine::Move(object.GetTransform(), {static_cast<float>(i), 1, 0}, 0.9f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Only the tween phase of the runtime is ticked, not a whole application frame, so other
    // systems stay out of the figure.
    engine::Time& time = runtime.GetTime();
    for (auto _ : state) {
        time.BeginFrame(kFrame, kFrame);
        runtime.Tweens().Tick();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenTickTransformMoves)->Arg(1000);

// Sequences of a jump, an interval and a scale, as a dropped coin plays.
void BM_TweenTickSequences(benchmark::State& state) {
    engine::Time time;
    engine::TweenManager tweens(time);
    // Two floats for each sequence: an argument of 1000 gives 2000 values, and sequence k drives
    // elements 2k and 2k + 1.
    std::vector<float> values(static_cast<std::size_t>(state.range(0)) * 2, 0.0f);
    for (std::size_t i = 0; i < values.size(); i += 2) {
        float& a = values[i];
        float& b = values[i + 1];
        engine::Sequence sequence = tweens.CreateSequence();
        sequence.Append(tweens.To([&a] { return a; }, [&a](float v) { a = v; }, 1.0f, 0.5f))
            .AppendInterval(0.1f)
            .Join(tweens.To([&b] { return b; }, [&b](float v) { b = v; }, 2.0f, 0.3f))
            .AppendCallback([] {});
        sequence.SetLoops(-1);
    }
    for (auto _ : state) {
        time.BeginFrame(kFrame, kFrame);
        tweens.Tick();
        benchmark::DoNotOptimize(values.data());
    }
    // Counts sequences, not the two tweens inside each one.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenTickSequences)->Arg(1000);

// Churn: start a batch of short tweens, run them out, repeat (slots are reused).
void BM_TweenCreateRunAndEnd(benchmark::State& state) {
    engine::Time time;
    engine::TweenManager tweens(time);
    float value = 0.0f;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            // Half a frame, 1/120 s, is shorter than the 1/60 s step below, so a single tick
            // carries the whole batch past its end and the next iteration starts afresh.
            tweens.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f,
                      kFrame / 2);
        }
        time.BeginFrame(kFrame, kFrame);
        tweens.Tick();
    }
    benchmark::DoNotOptimize(value);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenCreateRunAndEnd)->Arg(1000);

}  // namespace
