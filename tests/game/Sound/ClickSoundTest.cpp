/*
 * Drives clicks through a canvas and checks which sound, if any, reaches the recording backend.
 * The fixture makes buttons and attaches click sounds injected with the config and the sound
 * manager, and the UI driver clicks them by path. A click runs from button to component to sound
 * manager, so the manager's repeat guard and sound switch apply and the tests space their clicks
 * accordingly.
 */
#include <gtest/gtest.h>

#include <string>

#include "SoundFixture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/SoundManager/ButtonClickSound.h"
#include "game/SoundManager/CardClickSound.h"

namespace sound_testing {
namespace {

using Vesk::ButtonClickSound;
using Vesk::CardClickSound;
using Vesk::TypeClickSound;

// A canvas on a 1080 x 1920 screen with buttons on it, past the first tenth of a second.
class ClickSoundTest : public SoundFixture {
protected:
    // Members are initialised before this body, so the canvas object already exists. Four frames
    // of 1/30 s, 0.133 s in all, pass the start-up window, and the first click of a test can be
    // heard.
    ClickSoundTest() {
        Runtime().GetScreen().SetSize(1080, 1920);
        engine::RectTransform::Ensure(canvas);
        canvas.AddComponent<engine::Canvas>();
        PassStartUp();
    }

    engine::Button& MakeButton(const std::string& name, engine::Vec2 position) {
        engine::GameObject& node = canvas.CreateChild(name);
        engine::RectTransform::Ensure(node).SetSizeDelta({200.0f, 100.0f});
        node.GetComponent<engine::RectTransform>()->SetAnchoredPosition(position);
        node.AddComponent<engine::Image>();
        return node.AddComponent<engine::Button>();
    }
    ButtonClickSound& MakeSoundButton(const std::string& name, engine::Vec2 position = {}) {
        auto& clickSound =
            MakeButton(name, position).GetGameObject().AddComponent<ButtonClickSound>();
        clickSound.Construct(sounds, &Sound());
        return clickSound;
    }
    std::size_t PlayedCount() { return Recorder().Played().size(); }
    const engine::AudioPlayRecord& LastPlayed() { return Recorder().Played().back(); }

    engine::GameObject& canvas = scene->CreateObject("Canvas");
    engine::UiDriver ui{app};
};

TEST_F(ClickSoundTest, AButtonClickPlaysTheSoundOfItsKindOnTheEffectsGroup) {
    struct Case {
        TypeClickSound type;
        const char* clip;
    };
    const Case cases[] = {{TypeClickSound::Default, "ButtonClick"},
                          {TypeClickSound::Arrow, "ArrowClick"},
                          {TypeClickSound::OpenScreen, "OpenScreen"},
                          {TypeClickSound::OpenWindow, "OpenWindow"}};
    ButtonClickSound& clickSound = MakeSoundButton("Button");
    // Each kind has its own clip, so the guard, which works per clip, does not hold back clicks
    // that follow each other at once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        clickSound.SetTypeClickSound(c.type);
        const std::size_t before = PlayedCount();
        ui.Click("Canvas/Button");
        ASSERT_EQ(PlayedCount(), before + 1);
        EXPECT_EQ(LastPlayed().clipId, c.clip);
        EXPECT_EQ(LastPlayed().group, "SFX");
        EXPECT_FALSE(LastPlayed().loop);
        EXPECT_FALSE(LastPlayed().oneShot);
        EXPECT_FLOAT_EQ(LastPlayed().volume, 1.0f);
    }
    // A kind with no sound plays nothing.
    clickSound.SetTypeClickSound(static_cast<TypeClickSound>(7));
    const std::size_t before = PlayedCount();
    ui.Click("Canvas/Button");
    EXPECT_EQ(PlayedCount(), before);
}

TEST_F(ClickSoundTest, ClicksAreSubjectToTheRepeatGuardAndTheSoundSwitch) {
    // Centres 600 apart with a width of 200 keep the buttons from overlapping, so each click hits
    // its own target.
    MakeSoundButton("Left", {-300.0f, 0.0f});
    MakeSoundButton("Right", {300.0f, 0.0f});
    ui.Click("Canvas/Left");
    ui.Click("Canvas/Right");
    // Both components ask the same manager for the same clip, and the second request falls within
    // 0.1 s.
    EXPECT_EQ(PlayedCount(), 1u);

    // Four frames free the clip again, so only the switch can silence the next click.
    app.Step(4);
    Sound().SetIsSounds(false);
    ui.Click("Canvas/Left");
    EXPECT_EQ(PlayedCount(), 1u);
}

TEST_F(ClickSoundTest, ACardClicksThroughItsWiredButtonUntilDestroyed) {
    engine::Button& cardButton = MakeButton("Card", {});
    // Wired before the object wakes, as a scene builder does.
    engine::GameObject& holder = canvas.CreateChild("CardSound");
    // While inactive the component does not wake, which leaves time to set the button and services
    // it needs.
    holder.SetActive(false);
    auto& cardSound = holder.AddComponent<CardClickSound>();
    cardSound.SetButton(&cardButton);
    cardSound.Construct(sounds, &Sound());
    holder.SetActive(true);

    ui.Click("Canvas/Card");
    ASSERT_EQ(PlayedCount(), 1u);
    EXPECT_EQ(LastPlayed().clipId, "CardClick");
    EXPECT_EQ(LastPlayed().group, "SFX");

    // The button sits on its own object and still takes clicks, so silence means the component let
    // go of it. The four frames also outlast the repeat guard, which would otherwise hide a
    // leftover listener.
    Runtime().Destroy(holder);
    app.Step(4);
    ui.Click("Canvas/Card");
    EXPECT_EQ(PlayedCount(), 1u);
}

TEST_F(ClickSoundTest, AClickSoundWithoutAButtonSaysSo) {
    // Capture begins before the component is added, because the message is logged during
    // AddComponent and no frame is stepped before the check.
    engine::LogCapture log;
    canvas.CreateChild("Lonely").AddComponent<ButtonClickSound>();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "ButtonClickSound on 'Lonely' has no Button"));
}

}  // namespace
}  // namespace sound_testing
