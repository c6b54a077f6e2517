/*
 * Checks a holder that takes playing audio sources under its own object and mutes them as one. It
 * lists a source only while that source plays, so a mute change reaches just the sources still
 * sounding.
 */
#include "game/SoundManager/SoundManagerComponent.h"

#include <gtest/gtest.h>

#include "SoundFixture.h"

namespace sound_testing {
namespace {

using engine::AudioSource;
using Vesk::SoundManagerComponent;

class SoundManagerComponentTest : public SoundFixture {
protected:
    // Starts the source on an object of its own, so the test can see the holder take over as its
    // parent.
    AudioSource& MakePlaying(const char* name, const char* clip, bool loop) {
        auto& source = scene->CreateObject(name).AddComponent<AudioSource>();
        source.SetClip(Audio().Clips().Get(clip));
        source.SetLoop(loop);
        source.Play();
        return source;
    }

    SoundManagerComponent& holder =
        scene->CreateObject("Holder").AddComponent<SoundManagerComponent>();
};

TEST_F(SoundManagerComponentTest, HoldsSourcesWhilePlayingAndMutesThemTogether) {
    AudioSource& shortOne = MakePlaying("Short", "ButtonClick", false);
    AudioSource& loop = MakePlaying("Loop", "Ambient", true);
    holder.AddAudioSources(shortOne);
    holder.AddAudioSources(loop);
    EXPECT_EQ(shortOne.GetGameObject().Parent(), &holder.GetGameObject());
    EXPECT_EQ(holder.ActiveSourceCount(), 2u);

    holder.SetMute(true);
    EXPECT_TRUE(holder.Mute());
    EXPECT_TRUE(shortOne.Mute());
    EXPECT_TRUE(loop.Mute());

    // The click ends within a frame or two; the loop stays listed and follows the flag.
    app.RunFor(0.5);
    EXPECT_EQ(holder.ActiveSourceCount(), 1u);
    holder.SetMute(false);
    EXPECT_FALSE(loop.Mute());
    // The ended source left the list while muted, so the later unmute did not reach it.
    EXPECT_TRUE(shortOne.Mute());
}

}  // namespace
}  // namespace sound_testing
