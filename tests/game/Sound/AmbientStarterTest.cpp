/*
 * Checks how the ambient starter reacts to the scene start, to round events and to its own
 * destruction. The listening tests build a starter over the fixture's sound manager, step the app
 * so the loop begins, dispatch events on the shared bus and read the result from the recording
 * audio backend. An event takes effect during its dispatch, so no frame is needed before the
 * checks.
 */
#include "game/SoundManager/AmbientStarter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SoundFixture.h"
#include "game/Utility/ArgumentNullError.h"

namespace sound_testing {
namespace {

using Vesk::AmbientStarter;
using Vesk::GameEvent;

class AmbientStarterTest : public SoundFixture {
protected:
    // Creates and injects a starter; nothing sounds until the app takes a frame. Calling Sound()
    // here also injects the sound manager on first use.
    AmbientStarter& MakeStarter() {
        AmbientStarter& made = scene->CreateObject("AmbientStarter").AddComponent<AmbientStarter>();
        made.Construct(sounds, &Sound(), bus);
        return made;
    }
    // Needs at least one recorded start, since back() on an empty list is undefined.
    const engine::AudioPlayRecord& LastPlayed() { return Recorder().Played().back(); }
    engine::AudioSource& Music() { return Sound().MusicSource(); }
    engine::AudioSource& Ambient() { return Sound().AmbientSource(); }

    std::shared_ptr<Vesk::GlobalGameEventBus> bus = std::make_shared<Vesk::GlobalGameEventBus>();
};

TEST_F(AmbientStarterTest, StartsTheAmbientLoopOnceTheSceneRuns) {
    MakeStarter();
    EXPECT_FALSE(Ambient().IsPlaying());
    app.Step(1);
    ASSERT_TRUE(Ambient().IsPlaying());
    EXPECT_EQ(LastPlayed().clipId, "Ambient");
    EXPECT_TRUE(LastPlayed().loop);
    EXPECT_FLOAT_EQ(LastPlayed().volume, 1.0f);
    EXPECT_EQ(LastPlayed().group, "Music");
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(AmbientStarterTest, TheFirstUpgradeOfARoundSwapsTheAmbientForBattleMusic) {
    MakeStarter();
    app.Step(1);
    bus->DispatchEvent(GameEvent::RoundUpgradeReceived);
    EXPECT_FALSE(Ambient().IsPlaying());
    ASSERT_TRUE(Music().IsPlaying());
    EXPECT_EQ(LastPlayed().clipId, "BattleMusic");
    EXPECT_TRUE(LastPlayed().loop);
    EXPECT_FLOAT_EQ(LastPlayed().volume, 0.2f);

    // Later upgrades of the same round change nothing.
    const std::size_t played = Recorder().Played().size();
    bus->DispatchEvent(GameEvent::RoundUpgradeReceived);
    EXPECT_EQ(Recorder().Played().size(), played);
}

TEST_F(AmbientStarterTest, ARoundEndStopsTheMusicAndRestartsTheAmbientElsewhere) {
    MakeStarter();
    app.Step(1);
    // Kept as a number because LastPlayed() names a later record once the next sound starts.
    const double firstOffset = LastPlayed().offset;
    bus->DispatchEvent(GameEvent::RoundUpgradeReceived);
    app.Step(10);

    bus->DispatchEvent(GameEvent::RoundEnded, true);
    EXPECT_FALSE(Music().IsPlaying());
    ASSERT_TRUE(Ambient().IsPlaying());
    EXPECT_EQ(LastPlayed().clipId, "Ambient");
    EXPECT_TRUE(LastPlayed().loop);
    EXPECT_NE(LastPlayed().offset, firstOffset);

    // The next round's first upgrade switches to the battle music again.
    bus->DispatchEvent(GameEvent::RoundUpgradeReceived);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FALSE(Ambient().IsPlaying());
}

TEST_F(AmbientStarterTest, ADestroyedStarterNoLongerListens) {
    AmbientStarter& starter = MakeStarter();
    app.Step(1);
    Runtime().Destroy(starter.GetGameObject());
    app.Step(1);
    // Counted after the step, once the destruction has had its frame; a starter still listening
    // would answer the upgrade below with battle music.
    const std::size_t played = Recorder().Played().size();
    bus->DispatchEvent(GameEvent::RoundEnded, false);
    bus->DispatchEvent(GameEvent::RoundUpgradeReceived);
    EXPECT_EQ(Recorder().Played().size(), played);
}

TEST_F(AmbientStarterTest, ConstructNamesTheFirstMissingService) {
    AmbientStarter& starter = scene->CreateObject("AmbientStarter").AddComponent<AmbientStarter>();
    // Returns the parameter name from the error, or "nothing" if the call goes through; another
    // type of exception escapes and fails the test.
    const auto missing = [&](auto&& call) -> std::string {
        try {
            call();
        } catch (const Vesk::Utility::ArgumentNullError& error) {
            return error.ParamName();
        }
        return "nothing";
    };
    // With all three null the config is named, so it is checked first; the next two calls each
    // leave out a single service.
    EXPECT_EQ(missing([&] { starter.Construct(nullptr, nullptr, nullptr); }), "soundsConfig");
    EXPECT_EQ(missing([&] { starter.Construct(sounds, nullptr, bus); }), "soundManager");
    EXPECT_EQ(missing([&] { starter.Construct(sounds, &Sound(), nullptr); }), "globalGameEventBus");
}

}  // namespace
}  // namespace sound_testing
