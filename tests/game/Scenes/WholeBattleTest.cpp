/*
 * Plays real battles through BattleRun from one fixed seed and checks their outcome, the level
 * reached, and that the course of play depends on the seed and not on the frame length. Tests that
 * compare runs build a new BattleRun for each, so no state passes between them.
 */
#include "BattleRun.h"

#include <gtest/gtest.h>

#include "game/Level/Level.h"
#include "game/Players/EnemyAI.h"
#include "game/Scenes/GameScene.h"
#include "game/Unit/UnitsManager.h"

namespace {

using BattleTesting::BattleResult;
using BattleTesting::BattleRun;

constexpr std::uint64_t kSeed = 20261227;

TEST(WholeBattleTest, TheFirstLevelIsWonThroughDrawsAlone) {
    BattleRun run(kSeed);
    ASSERT_EQ(run.SavedLevel(), 0);

    const BattleResult result = run.PlayBattle();

    ASSERT_TRUE(result.ended) << "no RoundEnded within " << BattleTesting::kBattleTimeout << " s";
    EXPECT_TRUE(result.won);
    EXPECT_GT(result.draws, 1);
    EXPECT_EQ(run.SavedLevel(), 1);
    // The next battle follows at the level just reached.
    EXPECT_EQ(run.Scene().Resolve<Vesk::EnemyAI>().CurrentLevelIndex(), 1);
}

TEST(WholeBattleTest, TheSameSeedPlaysTheSameBattle) {
    const auto play = [] {
        BattleRun run(kSeed);
        return run.PlayBattle();
    };
    const BattleResult first = play();
    const BattleResult second = play();

    EXPECT_EQ(first.won, second.won);
    EXPECT_EQ(first.draws, second.draws);
    EXPECT_DOUBLE_EQ(first.gameSeconds, second.gameSeconds);
}

TEST(WholeBattleTest, TheDrawsAreTheSameAtAnyFrameRate) {
    constexpr std::size_t kDraws = 6;
    const auto draws = [](double frame) {
        BattleRun run(kSeed, 0, frame);
        EXPECT_TRUE(run.RunUntilDraws(kDraws)) << "frame " << frame;
        std::vector<std::vector<std::string>> results = run.ReelResults();
        // The frame that reaches the sixth draw may leave a different number of results at each
        // frame rate, so every reel is cut to its first six before comparing.
        for (auto& reel : results) {
            reel.resize(kDraws);
        }
        return results;
    };
    const auto at30 = draws(1.0 / 30.0);
    // Without this check, runs that recorded no reels at all would compare equal and pass.
    ASSERT_EQ(at30.size(), 3u);
    EXPECT_EQ(draws(1.0 / 60.0), at30);
    EXPECT_EQ(draws(1.0 / 144.0), at30);
}

TEST(WholeBattleTest, TheSceneStartsABattleWithTheFirstUnlockedTypesAndTheReelExtras) {
    BattleRun run(kSeed);
    engine::Container& scene = run.Scene();

    const auto& round = run.Project().Resolve<Vesk::Utility::RoundDataManager>();
    EXPECT_EQ(round.CurrentRound().State(), Vesk::Utility::RoundState::Playing);
    std::vector<std::string> names;
    for (const auto& unit : scene.Resolve<Vesk::UnitsManager>().SelectedUnits()) {
        names.push_back(unit->Name());
    }
    // Order counts here: the four unit types come first, followed by the two reel extras, Gold and
    // Empty.
    const std::vector<std::string> expected{"Warrior",      "Spearman", "Archer",
                                            "Shieldbearer", "Gold",     "Empty"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(scene.Resolve<Vesk::EnemyAI>().CurrentLevelIndex(), 0);
}

}  // namespace
