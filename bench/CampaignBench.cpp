// The campaign played headless by the drawing policy (draw whenever the machine is free and the
// battle gold covers the price), one battle after another from level 0, with the dynamic
// difficulty following the results as in the game. Prints one line per battle: the level, the
// result, its length in game time and the wall time it took. The run stops at the end of the
// authored levels or after three losses in a row at one level. BM_FullBattle reports how many
// seconds of game time a full battle simulates per wall-clock second.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "game/Configs/GameBalance.h"
#include "tests/game/Scenes/BattleRun.h"

namespace {

constexpr std::uint64_t kSeed = 20261227;
constexpr int kLossesBeforeGivingUp = 3;

using Clock = std::chrono::steady_clock;

double WallSeconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

void BM_Campaign(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        BattleTesting::BattleRun run(kSeed);
        const auto levels = static_cast<int>(
            run.Project().Resolve<Vesk::Brimholds::Data::GameBalance>().Levels().size());
        std::printf("%-6s %-7s %10s %10s\n", "level", "result", "game_s", "wall_ms");
        int won = 0;
        int lossesInARow = 0;
        while (run.SavedLevel() < levels && lossesInARow < kLossesBeforeGivingUp) {
            const Clock::time_point start = Clock::now();
            const BattleTesting::BattleResult result = run.PlayBattle();
            const char* outcome = !result.ended ? "timeout" : result.won ? "win" : "loss";
            std::printf("%-6d %-7s %10.1f %10.1f\n", result.level, outcome, result.gameSeconds,
                        WallSeconds(start) * 1000.0);
            if (result.won) {
                ++won;
                lossesInARow = 0;
            } else {
                ++lossesInARow;
            }
        }
        state.counters["levels_won"] = won;
        state.counters["last_level"] = run.SavedLevel();
    }
}
BENCHMARK(BM_Campaign)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FullBattle(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        BattleTesting::BattleRun run(kSeed);
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        gameSeconds += run.PlayBattle().gameSeconds;
        wallSeconds += WallSeconds(start);
    }
    state.counters["game_s_per_wall_s"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}
BENCHMARK(BM_FullBattle)->Unit(benchmark::kMillisecond);

}  // namespace
