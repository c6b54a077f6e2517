// Frames of an open fight between two fields of N units per side (three melee to two ranged),
// built from the shipped unit assets with their real links. Each iteration is a fresh field
// whose first 100 frames after the spawn are timed on the thread's own CPU clock (what a frame
// costs, whatever else the machine runs); worst_frame_us is the slowest of them.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "tests/game/Battle/BattleField.h"

namespace {

constexpr int kTimedFrames = 100;
constexpr int kRowWidth = 50;
constexpr float kSpacing = 1.5f;
// The spawn grows units in over half a second.
constexpr double kSpawnSeconds = 0.5 + BattleTesting::kFrame;

// Seconds of CPU time this thread has used.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1.0e-9 * static_cast<double>(now.tv_nsec);
}

// N units of one side in rows of kRowWidth from the front line at z outward.
void DeploySide(BattleTesting::BattleField& field, Vesk::PlayerType side, int count, float z) {
    const bool blue = side == Vesk::PlayerType::Blue;
    const float outward = blue ? -kSpacing : kSpacing;
    int row = 0;
    for (int placed = 0; placed < count; placed += kRowWidth, ++row) {
        const int inRow = std::min(kRowWidth, count - placed);
        // Melee rows in front, every third row shoots.
        const bool ranged = row % 3 == 2;
        const char* unitName =
            blue ? (ranged ? "Archer" : "Footman") : (ranged ? "Slinger" : "Warrior");
        field.SpawnRow(side, unitName, inRow, z + outward * static_cast<float>(row), kSpacing);
    }
}

void BM_BattleFieldFrame(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const int perSide = static_cast<int>(state.range(0));
    double worstFrame = 0.0;
    for (auto _ : state) {
        BattleTesting::BattleField field(0xB477u, 40.0f);
        DeploySide(field, Vesk::PlayerType::Blue, perSide, -5.0f);
        DeploySide(field, Vesk::PlayerType::Red, perSide, 5.0f);
        field.App().RunFor(kSpawnSeconds);
        double total = 0.0;
        for (int frame = 0; frame < kTimedFrames; ++frame) {
            const double start = ThreadSeconds();
            field.App().Step();
            const double seconds = ThreadSeconds() - start;
            total += seconds;
            worstFrame = std::max(worstFrame, seconds);
        }
        state.SetIterationTime(total / kTimedFrames);
    }
    state.counters["worst_frame_us"] = worstFrame * 1.0e6;
    state.counters["units"] = 2.0 * perSide;
}

BENCHMARK(BM_BattleFieldFrame)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
