/*
 * Exercises buttons, toggles, the particle component and the frame rate counter on a live canvas.
 * Each test builds its own nodes with the fixture's helpers, then drives them by direct calls, by
 * simulated taps through ui or by stepping the app. Results are read from listeners that count or
 * record, or from the component's own state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FrameRateCounter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiParticle.h"

namespace uitest {
namespace {

using engine::GameObject;

class WidgetTest : public UiFixture {};

// Gives listeners an object and a member function to be registered by, so that the same pair can
// later name the one to remove.
struct ClickCounter {
    void Count() { ++clicks; }
    int clicks = 0;
};

TEST_F(WidgetTest, ButtonListenersCanBeRemovedByMemberOrAll) {
    GameObject& canvas = MakeCanvas();
    auto& button = MakeImage(canvas, "Button").AddComponent<engine::Button>();
    int anonymous = 0;
    ClickCounter counter;
    // The same member twice is one listener.
    button.OnClick().AddListener(&counter, &ClickCounter::Count);
    button.OnClick().AddListener(&counter, &ClickCounter::Count);
    button.OnClick().AddListener([&anonymous] { ++anonymous; });

    button.Click();
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(anonymous, 1);
    // A single removal is enough, as the repeated add above left one entry; the lambda stays and
    // counts the next click.
    button.OnClick().RemoveListener(&counter, &ClickCounter::Count);
    button.Click();
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(anonymous, 2);
    button.OnClick().RemoveAllListeners();
    button.Click();
    EXPECT_EQ(anonymous, 2);
}

TEST_F(WidgetTest, ProgrammaticClickRespectsInteractability) {
    GameObject& canvas = MakeCanvas();
    auto& button = MakeImage(canvas, "Button").AddComponent<engine::Button>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });
    // The group sits on the canvas, so the button is blocked through its parent and not by a
    // setting of its own.
    canvas.AddComponent<engine::CanvasGroup>().SetInteractable(false);
    button.Click();
    button.GetGameObject().SetActive(false);
    button.Click();
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, ToggleFlipsOnTapAndShowsItsCheckMark) {
    GameObject& canvas = MakeCanvas();
    GameObject& object = MakeImage(canvas, "Toggle");
    auto& toggle = object.AddComponent<engine::Toggle>();
    auto& check = MakeNode(object, "Check").AddComponent<engine::Image>();
    // The check mark is centred on the toggle and just as large, so it would lie under the tap;
    // without raycasts the tap hits the toggle's own image.
    check.SetRaycastTarget(false);
    toggle.SetGraphic(&check);
    std::vector<bool> values;
    toggle.OnValueChanged().AddListener([&values](bool on) { values.push_back(on); });

    EXPECT_FALSE(check.Enabled());
    ui.Click("Canvas/Toggle");
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
    ui.Click("Canvas/Toggle");
    // From here on nothing may be recorded: this call is silent, SetIsOn(true) then changes
    // nothing, and the tap meets a toggle that is not interactable. The list keeps true and false
    // from the first two taps.
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true);
    toggle.SetInteractable(false);
    ui.Click("Canvas/Toggle");
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(WidgetTest, ParticleStandInRecordsPlaysAndStopsAfterItsDuration) {
    GameObject& canvas = MakeCanvas();
    auto& particle = MakeNode(canvas, "Glow").AddComponent<engine::UiParticle>();
    particle.SetDuration(0.1f);
    particle.SetBurstCount(25);
    app.Step();

    particle.Play();
    EXPECT_TRUE(particle.IsPlaying());
    // At the app's default frame two steps stay within the 0.1 s duration and the third reaches
    // its end.
    app.Step(2);
    EXPECT_TRUE(particle.IsPlaying());
    app.Step();
    EXPECT_FALSE(particle.IsPlaying());

    particle.SetLoop(true);
    particle.Play();
    app.Step(10);
    EXPECT_TRUE(particle.IsPlaying());
    // Looping wraps the elapsed time, so it stays below the duration however many rounds have
    // passed.
    EXPECT_LT(particle.Elapsed(), 0.1f);
    particle.Stop();
    EXPECT_FALSE(particle.IsPlaying());
    // Counts the two Play calls; the rounds of the loop add nothing.
    EXPECT_EQ(particle.PlayCount(), 2);
    EXPECT_EQ(particle.BurstCount(), 25);

    // Played on enable, stopped on disable.
    particle.SetPlayOnEnable(true);
    // The object is already active, so it must go off first for the next line to enable it.
    particle.GetGameObject().SetActive(false);
    particle.GetGameObject().SetActive(true);
    EXPECT_TRUE(particle.IsPlaying());
    particle.GetGameObject().SetActive(false);
    EXPECT_FALSE(particle.IsPlaying());
}

TEST_F(WidgetTest, FrameRateCounterShowsTheFramesOfEachHalfSecondOfRealTime) {
    GameObject& counter = MakeNode(MakeCanvas(), "Fps");
    auto& text = counter.AddComponent<engine::Text>();
    counter.AddComponent<engine::FrameRateCounter>();
    app.SetFrameDelta(0.1);
    app.Step(5);
    EXPECT_EQ(text.GetText(), "-- FPS");
    app.Step();
    // Frames of 0.1 s give 1 / 0.1 = 10; the placeholder stays until the sixth frame.
    EXPECT_EQ(text.GetText(), "10 FPS");

    app.SetFrameDelta(1.0 / 60.0);
    // The extra 0.02 s is a little more than one frame of 1/60 s, so a full sample has closed
    // before the text is read.
    app.RunFor(engine::FrameRateCounter::kSampleSeconds + 0.02);
    EXPECT_EQ(text.GetText(), "60 FPS");
}

}  // namespace
}  // namespace uitest
