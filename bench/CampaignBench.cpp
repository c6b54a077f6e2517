// The authored levels played headless by the launcher's drawing (draw whenever the machine is
// free and the battle gold covers the price), each level from a fresh profile saved at that
// level, over a few seeds, at the frame rate given as the argument (30 and 60). Prints one line
// per level: the wins out of the seeds, the mean battle length in game time and the mean wall
// time per battle. BM_FullBattle reports how many seconds of game time a full battle simulates,
// from its start to its end (the screens after it not counted), per wall-clock second and per
// second of the thread's CPU time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "bench/ThreadClock.h"
#include "engine/core/Log.h"
#include "game/Configs/GameBalance.h"
#include "tests/game/Scenes/BattleRun.h"

namespace {

constexpr std::uint64_t kSeed = 20261227;
constexpr int kSeedsPerLevel = 8;

using Clock = std::chrono::steady_clock;

double WallSeconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

int LevelCount() {
    BattleTesting::BattleRun run(kSeed);
    return static_cast<int>(
        run.Project().Resolve<Vesk::Brimholds::Data::GameBalance>().Levels().size());
}

void BM_Campaign(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const auto framesPerSecond = static_cast<int>(state.range(0));
    const double frame = 1.0 / framesPerSecond;
    for (auto _ : state) {
        const int levels = LevelCount();
        std::printf("at %d frames a second\n", framesPerSecond);
        std::printf("%-6s %-6s %10s %10s\n", "level", "wins", "game_s", "wall_ms");
        int levelsWonEverywhere = 0;
        for (int level = 0; level < levels; ++level) {
            int wins = 0;
            double gameSeconds = 0.0;
            double wallSeconds = 0.0;
            for (int i = 0; i < kSeedsPerLevel; ++i) {
                BattleTesting::BattleRun run(kSeed + static_cast<std::uint64_t>(i), level, frame);
                const Clock::time_point start = Clock::now();
                const BattleTesting::BattleResult result = run.PlayBattle();
                wallSeconds += WallSeconds(start);
                gameSeconds += result.gameSeconds;
                wins += result.ended && result.won ? 1 : 0;
            }
            std::printf("%-6d %2d/%-3d %10.1f %10.1f\n", level, wins, kSeedsPerLevel,
                        gameSeconds / kSeedsPerLevel, wallSeconds * 1000.0 / kSeedsPerLevel);
            levelsWonEverywhere += wins == kSeedsPerLevel ? 1 : 0;
        }
        state.counters["levels_always_won"] = levelsWonEverywhere;
    }
}
BENCHMARK(BM_Campaign)->Arg(30)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FullBattle(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        BattleTesting::BattleRun run(kSeed);
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        const double cpuStart = bench::ThreadSeconds();
        gameSeconds += run.PlayToEnd().gameSeconds;
        cpuSeconds += bench::ThreadSeconds() - cpuStart;
        wallSeconds += WallSeconds(start);
    }
    state.counters["game_s_per_wall_s"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["game_s_per_cpu_s"] = cpuSeconds > 0.0 ? gameSeconds / cpuSeconds : 0.0;
}
BENCHMARK(BM_FullBattle)->Unit(benchmark::kMillisecond);

}  // namespace
