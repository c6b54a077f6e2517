/*
 * Pins down the sound manager's rules for effects, music and ambient against a recording backend.
 * Effects pass a gate (master level at 0 dB, past the first tenth of a second, no start of the
 * same clip within a tenth) and then take a source from a pool kept per mixer group; a refused
 * request yields null. Music and ambient skip that gate and loop on two sources of the manager's
 * own. Settings reach the mixer through curves at injection, which happens in the first Sound()
 * call of a test.
 */
#include "game/SoundManager/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "engine/core/Log.h"
#include "engine/resources/JsonReader.h"

namespace sound_testing {
namespace {

using engine::AudioPlayRecord;
using engine::AudioSource;
using Vesk::SoundManager;

class SoundManagerTest : public SoundFixture {
protected:
    // Copies the matching records in the order they were played, so [0] is the first start and
    // back() the latest. The copies stay valid while the backend goes on recording. An unplayed
    // clip gives an empty list.
    std::vector<AudioPlayRecord> PlayedOf(const std::string& clip) {
        std::vector<AudioPlayRecord> found;
        std::ranges::copy_if(Recorder().Played(), std::back_inserter(found),
                             [&](const AudioPlayRecord& record) { return record.clipId == clip; });
        return found;
    }
};

TEST_F(SoundManagerTest, IsMadeOnceUnderItsOwnNameWithTwoLoopSourcesOnTheMusicGroup) {
    SoundManager& manager = Sound();
    EXPECT_EQ(manager.GetGameObject().Name(), "[SINGLETON]SoundManager");
    EXPECT_EQ(SoundManager::Instance(Runtime()), &manager);
    const std::vector<AudioSource*> own = manager.GetGameObject().GetComponents<AudioSource>();
    ASSERT_EQ(own.size(), 2u);
    for (const AudioSource* source : own) {
        EXPECT_TRUE(source->Loop());
        EXPECT_FALSE(source->PlayOnAwake());
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->OutputAudioMixerGroup(), Audio().Mixer().FindGroup("Music"));
    }
    EXPECT_EQ(manager.PooledSourceCount(), 0u);
}

TEST_F(SoundManagerTest, AClipStartedTwiceWithinATenthOfASecondOfRealTimePlaysOnce) {
    // The manager is first made after these frames and still plays at once, so the start-up window
    // runs from the start of the app, not from the manager's creation.
    PassStartUp();
    ASSERT_NE(Sound().PlaySound("Hit", false, 1.0f), nullptr);
    // One frame is 0.033 s. The three ways to play an effect tried below share one guard per clip.
    app.Step(1);
    EXPECT_EQ(Sound().PlaySound("Hit", false, 1.0f), nullptr);
    EXPECT_EQ(Sound().PlaySoundOneShot("Hit", 1.0f), nullptr);
    EXPECT_EQ(Sound().PlayBattleSound("Hit"), nullptr);
    EXPECT_EQ(PlayedOf("Hit").size(), 1u);
    // Another clip is not held back by the first.
    EXPECT_NE(Sound().PlayBattleSound("Shot"), nullptr);

    // 0.133 s after the first start: free again.
    app.Step(3);
    EXPECT_NE(Sound().PlayBattleSound("Hit"), nullptr);
    EXPECT_EQ(PlayedOf("Hit").size(), 2u);
}

TEST_F(SoundManagerTest, TheRepeatGuardCountsRealTimeWhetherPausedOrSpedUp) {
    // Scale 0 would freeze a guard on game time and hold the clip for good; at scale 4 two frames
    // are 0.267 s of game time, so such a guard would let go too early. In real time two frames
    // are 0.067 s and four are 0.133 s at each scale.
    for (const float timeScale : {0.0f, 1.0f, 4.0f}) {
        SCOPED_TRACE(timeScale);
        app.GetTime().SetTimeScale(timeScale);
        PassStartUp();
        const std::size_t before = PlayedOf("Death").size();
        ASSERT_NE(Sound().PlayBattleSound("Death"), nullptr);
        app.Step(2);
        EXPECT_EQ(Sound().PlayBattleSound("Death"), nullptr);
        app.Step(2);
        EXPECT_NE(Sound().PlayBattleSound("Death"), nullptr);
        EXPECT_EQ(PlayedOf("Death").size(), before + 2);
    }
}

TEST_F(SoundManagerTest, NoEffectStartsInTheFirstTenthOfASecondAfterStartUp) {
    EXPECT_EQ(Sound().PlaySound("Hit", false, 1.0f), nullptr);
    app.Step(2);
    EXPECT_EQ(Sound().PlaySound("Hit", false, 1.0f), nullptr);
    app.Step(2);
    EXPECT_NE(Sound().PlaySound("Hit", false, 1.0f), nullptr);
    // The two refused requests were dropped, not kept to play later.
    EXPECT_EQ(PlayedOf("Hit").size(), 1u);
}

TEST_F(SoundManagerTest, EffectsPlayOnlyWhileTheMasterLevelIsZeroDecibels) {
    struct Case {
        float masterDb;
        bool heard;
    };
    // Only exactly 0 dB counts as on: -6 dB is a mere reduction and 3 dB a boost, yet both refuse.
    const Case cases[] = {{0.0f, true}, {-80.0f, false}, {-6.0f, false}, {3.0f, false}};
    // One clip per case, since no frame passes between cases and the guard could otherwise refuse
    // a repeat.
    const char* const clips[] = {"Hit", "Shot", "Death", "Coin"};
    PassStartUp();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].masterDb);
        ASSERT_TRUE(Audio().Mixer().SetFloat("MasterVolume", cases[i].masterDb));
        EXPECT_EQ(Sound().IsSounds(), cases[i].heard);
        EXPECT_EQ(Sound().PlaySound(clips[i], false, 1.0f) != nullptr, cases[i].heard);
        EXPECT_EQ(PlayedOf(clips[i]).size(), cases[i].heard ? 1u : 0u);
    }
}

TEST_F(SoundManagerTest, SoundsOffMutesEffectsAtMinusEightyWhileTheLoopsPlayOn) {
    PassStartUp();
    Sound().SetIsSounds(false);
    EXPECT_FLOAT_EQ(MixerLevel("MasterVolume"), SoundManager::kVolumeMute);
    EXPECT_FALSE(Sound().IsSounds());
    EXPECT_EQ(Sound().PlaySound("Hit", false, 1.0f), nullptr);
    EXPECT_EQ(Sound().PlaySoundOneShot("Hit", 1.0f), nullptr);
    EXPECT_EQ(Sound().PlayBattleSound("Hit"), nullptr);
    EXPECT_TRUE(PlayedOf("Hit").empty());
    // The refused requests added no source to the pool.
    EXPECT_EQ(Sound().PooledSourceCount(), 0u);

    // Music and ambient are not gated; the master group silences them all the same.
    EXPECT_TRUE(Sound().PlayMusic("BattleMusic", true, 1.0f).IsPlaying());
    EXPECT_TRUE(Sound().PlayAmbient("Ambient", true, 1.0f).IsPlaying());
    ASSERT_EQ(PlayedOf("BattleMusic").size(), 1u);
    // The clip did start, only unheard. As a plain factor -80 dB is 0.0001, yet the gain is zero:
    // this level counts as full silence.
    EXPECT_FLOAT_EQ(PlayedOf("BattleMusic")[0].gain, 0.0f);

    // A refused request does not count as a start for the guard.
    Sound().SetIsSounds(true);
    EXPECT_FLOAT_EQ(MixerLevel("MasterVolume"), SoundManager::kVolumeUnmute);
    EXPECT_NE(Sound().PlaySound("Hit", false, 1.0f), nullptr);
}

TEST_F(SoundManagerTest, MixerVolumesComeFromTheSettingsThroughTheCurves) {
    // Injection happens inside the first Sound() call and carries the settings to the mixer, so
    // they are written beforehand.
    Settings().SetParam(Vesk::GameSettings::kSoundVolume, 0.5f);
    Settings().SetParam(Vesk::GameSettings::kMusicVolume, 0.0f);
    Sound();
    EXPECT_FLOAT_EQ(MixerLevel("SFXVolume"), -12.0f);
    EXPECT_FLOAT_EQ(MixerLevel("MusicVolume"), -80.0f);
    // The reads are dB magnitudes, not the 0..1 settings.
    EXPECT_FLOAT_EQ(Sound().SoundVolume(), 12.0f);
    EXPECT_FLOAT_EQ(Sound().MusicVolume(), 80.0f);

    for (const float value : {0.0f, 0.25f, 0.8f, 1.0f}) {
        SCOPED_TRACE(value);
        Sound().SetSoundVolume(value);
        Sound().SetMusicVolume(value);
        EXPECT_FLOAT_EQ(MixerLevel("SFXVolume"), sounds->CurveMultiplierSound().Evaluate(value));
        EXPECT_FLOAT_EQ(MixerLevel("MusicVolume"), sounds->CurveMultiplierMusic().Evaluate(value));
    }
    EXPECT_FLOAT_EQ(MixerLevel("SFXVolume"), 0.0f);
    // The master level is left alone.
    EXPECT_FLOAT_EQ(MixerLevel("MasterVolume"), 0.0f);
}

TEST_F(SoundManagerTest, EffectSourcesArePooledPerGroupAndReusedOnceSilent) {
    PassStartUp();
    engine::AudioMixerGroup* sfx = Audio().Mixer().FindGroup("SFX");
    engine::AudioMixerGroup* music = Audio().Mixer().FindGroup("Music");
    AudioSource* first = Sound().PlaySound("Hit", false, 1.0f);
    // The first source is still sounding, so the pool has to add a second.
    AudioSource* second = Sound().PlaySoundOneShot("Shot", 0.5f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    for (AudioSource* source : {first, second}) {
        EXPECT_EQ(source->GetGameObject().Name(), "Audio Source SFX");
        EXPECT_EQ(source->OutputAudioMixerGroup(), sfx);
        // Pooled sources are root objects of the running scene, not children of the manager.
        EXPECT_EQ(source->GetGameObject().GetScene(), scene);
        EXPECT_EQ(source->GetGameObject().Parent(), nullptr);
        EXPECT_FALSE(source->Loop());
    }
    // A one-shot leaves the source's own clip alone.
    EXPECT_EQ(first->Clip()->Id(), "Hit");
    EXPECT_EQ(second->Clip(), nullptr);
    EXPECT_TRUE(PlayedOf("Shot")[0].oneShot);
    EXPECT_FLOAT_EQ(PlayedOf("Shot")[0].volume, 0.5f);

    // Idle effect sources are not taken for another group.
    app.RunFor(2.0);
    // The two seconds let both clips end, so idle sources exist here, and they take the guard off
    // Hit, which plays again below.
    AudioSource* onMusic = Sound().PlaySound(music, "Coin", false, 1.0f);
    ASSERT_NE(onMusic, nullptr);
    EXPECT_EQ(onMusic->GetGameObject().Name(), "Audio Source Music");
    EXPECT_EQ(PlayedOf("Coin")[0].group, "Music");

    // Silent sources are reused in order of creation; the pool never shrinks.
    EXPECT_EQ(Sound().PlaySound("Death", false, 1.0f), first);
    // A null group means the effects group. The first source is busy with Death, so the second is
    // next in line.
    EXPECT_EQ(Sound().PlaySound(nullptr, "Hit", false, 1.0f), second);
    // Two for effects and one for music; the manager's own two loop sources do not count.
    EXPECT_EQ(Sound().PooledSourceCount(), 3u);
}

TEST_F(SoundManagerTest, MusicAndAmbientLoopOnTheirOwnSources) {
    // No frames are stepped first: music and ambient are not held by the start-up window, and the
    // ambient below restarts three times without tripping the repeat guard.
    AudioSource& music = Sound().PlayMusic("BattleMusic", true, 0.2f);
    EXPECT_EQ(&music, &Sound().MusicSource());
    ASSERT_EQ(PlayedOf("BattleMusic").size(), 1u);
    const AudioPlayRecord played = PlayedOf("BattleMusic")[0];
    EXPECT_TRUE(played.loop);
    EXPECT_FALSE(played.oneShot);
    EXPECT_EQ(played.group, "Music");
    EXPECT_FLOAT_EQ(played.volume, 0.2f);
    EXPECT_DOUBLE_EQ(played.offset, 0.0);

    // The ambient loop starts somewhere inside its clip, somewhere else each time.
    const double length = Audio().Clips().Get("Ambient")->Length();
    // A copy of the generator in its present state. If the ambient starts drew from the original,
    // the two would no longer be in step when compared below.
    engine::Random gameDraws = Runtime().GetRandom();
    std::vector<double> offsets;
    for (int i = 0; i < 3; ++i) {
        AudioSource& ambient = Sound().PlayAmbient("Ambient", true, 1.0f);
        EXPECT_EQ(&ambient, &Sound().AmbientSource());
        offsets.push_back(PlayedOf("Ambient").back().offset);
        EXPECT_GE(offsets.back(), 0.0);
        EXPECT_LE(offsets.back(), length);
        EXPECT_TRUE(PlayedOf("Ambient").back().loop);
    }
    EXPECT_NE(offsets[0], offsets[1]);
    EXPECT_NE(offsets[1], offsets[2]);
    // Those starts draw nothing from the game's own source.
    EXPECT_EQ(Runtime().GetRandom().Value(), gameDraws.Value());

    // Music off mutes only the music source.
    Sound().SetIsMusic(false);
    // Both loops play on the Music group, so the mute has to sit on the source; on the group it
    // would silence the ambient too.
    EXPECT_FLOAT_EQ(Recorder().GainOf(played.voice), 0.0f);
    EXPECT_GT(Recorder().GainOf(PlayedOf("Ambient").back().voice), 0.0f);
    Sound().SetIsMusic(true);
    EXPECT_GT(Recorder().GainOf(played.voice), 0.0f);

    app.RunFor(30.0);
    EXPECT_TRUE(music.IsPlaying());
    Sound().StopMusic();
    Sound().StopAmbient();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(Sound().AmbientSource().IsPlaying());
}

TEST_F(SoundManagerTest, AnUnknownClipIsReportedAndChangesNothing) {
    PassStartUp();
    Sound().PlayMusic("BattleMusic", true, 1.0f);
    engine::LogCapture log;
    EXPECT_EQ(Sound().PlaySound("Kazoo", false, 1.0f), nullptr);
    EXPECT_EQ(Sound().PlayBattleSound("Kazoo"), nullptr);
    // The music source is returned even when the clip is unknown, still playing what it had.
    AudioSource& music = Sound().PlayMusic("Kazoo", true, 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no audio clip with id 'Kazoo'"));
    EXPECT_EQ(music.Clip()->Id(), "BattleMusic");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(Sound().PooledSourceCount(), 0u);
}

TEST_F(SoundManagerTest, AConfigNamingAGroupTheMixerLacksIsRefusedWithItsName) {
    nlohmann::json document = engine::Resources().LoadJson("Sounds");
    document["MixerSfx"] = "Effects";
    const auto broken = std::make_shared<SoundsConfig>(
        SoundsConfig::FromJson(engine::JsonReader(document, "Sounds.json")));
    // Taken straight from Instance(), because Sound() would inject the intact config first.
    SoundManager& manager = *SoundManager::Instance(Runtime());
    try {
        manager.Inject(Settings(), broken);
        FAIL() << "expected the missing group to be refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'Effects' (SoundsConfig.MixerSfx)"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_THROW(manager.Inject(Settings(), nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace sound_testing
