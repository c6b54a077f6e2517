// What the game scene makes heard: the ambient loop on the mixer's music group from the start and
// again after every round, and the click of the battle's buttons on the effects group.

#include "BattleRun.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/testing/UiDriver.h"

namespace {

using BattleTesting::BattleRun;

constexpr std::uint64_t kSeed = 20261227;

std::size_t TimesPlayed(BattleRun& run, const std::string& clip) {
    std::size_t count = 0;
    for (const engine::AudioPlayRecord& record :
         run.Runtime().Local<engine::AudioSystem>().Recorder()->Played()) {
        count += record.clipId == clip ? 1 : 0;
    }
    return count;
}

const engine::AudioPlayRecord& LastOf(BattleRun& run, const std::string& clip) {
    const auto& played = run.Runtime().Local<engine::AudioSystem>().Recorder()->Played();
    for (auto record = played.rbegin(); record != played.rend(); ++record) {
        if (record->clipId == clip) {
            return *record;
        }
    }
    throw std::logic_error(clip + " never played");
}

TEST(GameSceneSoundTest, TheAmbientLoopPlaysOnTheMusicGroupAndStartsAgainAfterARound) {
    BattleRun run(kSeed);
    ASSERT_EQ(TimesPlayed(run, "Ambient"), 1u);
    EXPECT_TRUE(LastOf(run, "Ambient").loop);
    EXPECT_EQ(LastOf(run, "Ambient").group, "Music");

    ASSERT_TRUE(run.PlayBattle().ended);
    EXPECT_EQ(TimesPlayed(run, "Ambient"), 2u);
    EXPECT_EQ(LastOf(run, "Ambient").group, "Music");
}

TEST(GameSceneSoundTest, TheDrawAndSpeedButtonsClickOnTheEffectsGroup) {
    BattleRun run(kSeed);
    // A player's hand instead of the autopilot's: wait for the first draw to land.
    run.Pilot()->SetDuties(Vesk::Scenes::AutoPilot::kNone);
    run.App().RunFor(5.0);
    run.Project().Resolve<Vesk::Utility::RoundDataManager>().AddGold(100);
    run.App().Step();
    engine::UiDriver ui(run.App());
    for (const char* button : {"ButtonDraw", "BattleSpeedButton"}) {
        SCOPED_TRACE(button);
        const std::size_t before = TimesPlayed(run, "ButtonClick");
        ui.Click(button);
        EXPECT_EQ(TimesPlayed(run, "ButtonClick"), before + 1);
        EXPECT_EQ(LastOf(run, "ButtonClick").group, "SFX");
        run.App().RunFor(0.5);
    }
}

}  // namespace
