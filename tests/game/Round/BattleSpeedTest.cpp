/*
 * Drives the battle speed button through simulated clicks and follows each press to its results. A
 * click moves BattleSpeedController to the next step, which announces the new factor on the bus,
 * stores the step index in the save and updates the label and sprite. A step preset in the save
 * has to be written before the profile is opened. The saved step affects what is shown and where
 * the next press goes, but not the speed at which a battle starts.
 */
#include "game/UI/Element/SpeedContoller/BattleSpeedButton.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "RoundFixture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/BusEventHandlers/BusEventsTimeController.h"
#include "game/UI/Element/SpeedContoller/BattleSpeedController.h"

namespace round_testing {
namespace {

using Vesk::BattleSpeedButton;
using Vesk::BattleSpeedController;

// The shipped balance has three steps: x1, x1.5 and x2.
class BattleSpeedTest : public RoundFixture {
protected:
    BattleSpeedTest() {
        Runtime().GetScreen().SetSize(1080, 1920);
        engine::RectTransform::Ensure(canvas);
        canvas.AddComponent<engine::Canvas>();
    }
    // Presets the saved step before the profile is opened.
    void SaveStep(const std::string& index) {
        (void)folder.Open(saves_testing::SaveFolder::OneEntry(
            std::string(Vesk::Brimholds::Data::PlayerSave::kIndexSpeedMultiplierKey), index));
    }
    // The controller, the label and the button as the battle screen holds them.
    void Build() {
        controller = &scene->CreateObject("SpeedController").AddComponent<BattleSpeedController>();
        controller->Inject(Balance(), bus, Profile());
        engine::GameObject& node = canvas.CreateChild("SpeedButton");
        // The size gives the button an area that a simulated click can land on.
        engine::RectTransform::Ensure(node).SetSizeDelta({200.0f, 100.0f});
        image = &node.AddComponent<engine::Image>();
        node.AddComponent<engine::Button>();
        engine::GameObject& labelNode = node.CreateChild("Label");
        engine::RectTransform::Ensure(labelNode);
        label = &labelNode.AddComponent<engine::Text>();
        // Construct below is not given the image, so the button has to find it on its own node,
        // where it was added beforehand.
        button = &node.AddComponent<BattleSpeedButton>();
        button->Construct(controller, label, {"speed_1", "speed_2", "speed_3"});
        app.Step(1);
    }
    // Reads the save file and not the open profile, so a step that was changed only in memory
    // would not pass.
    [[nodiscard]] int StoredStep() const {
        return folder.OnDisk()[Vesk::Brimholds::Data::PlayerSave::kIndexSpeedMultiplierKey]["value"]
            .get<int>();
    }
    // Needs at least one recorded event, and the cast throws if the latest one does not carry a
    // float.
    [[nodiscard]] float LastAnnouncedFactor() const {
        return std::any_cast<float>(dispatched.back().param);
    }

    // Built from the base fixture's scene before the constructor body runs, which is why the body
    // can already use it.
    engine::GameObject& canvas = scene->CreateObject("Canvas");
    engine::UiDriver ui{app};
    BattleSpeedController* controller = nullptr;
    BattleSpeedButton* button = nullptr;
    engine::Image* image = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(BattleSpeedTest, PressesCycleTheStepsAnnounceTheFactorAndSaveTheStep) {
    // The label counts steps from 1 and does not show the factor: index 1 reads "Speed x2" while
    // time runs at 1.5. The third press wraps from index 2 to 0.
    const struct {
        int index;
        float factor;
        const char* label;
        const char* sprite;
    } presses[] = {
        {1, 1.5f, "Speed x2", "speed_2"},
        {2, 2.0f, "Speed x3", "speed_3"},
        {0, 1.0f, "Speed x1", "speed_1"},
    };
    Build();
    EXPECT_EQ(label->GetText(), "Speed x1");
    for (const auto& press : presses) {
        SCOPED_TRACE(press.label);
        ui.Click("SpeedButton");
        EXPECT_EQ(controller->IndexSpeedMultiplier(), press.index);
        ASSERT_FALSE(dispatched.empty());
        EXPECT_EQ(dispatched.back().event, GameEvent::RoundTimeSpeedReceived);
        EXPECT_FLOAT_EQ(LastAnnouncedFactor(), press.factor);
        EXPECT_EQ(label->GetText(), press.label);
        EXPECT_EQ(image->SpriteId(), press.sprite);
        EXPECT_EQ(StoredStep(), press.index);
    }
    // One event for each press also means that building the controller and button announced
    // nothing.
    EXPECT_EQ(dispatched.size(), 3u);
}

TEST_F(BattleSpeedTest, TheSavedStepIsShownButABattleRunsAtTheBaseSpeedUntilAPress) {
    SaveStep("1");
    auto& time =
        scene->CreateObject("Time").AddComponent<Vesk::Brimholds::BusEventsTimeController>();
    time.Inject(bus);
    Build();
    EXPECT_EQ(label->GetText(), "Speed x2");
    EXPECT_EQ(image->SpriteId(), "speed_2");

    // The round start carries no speed, and the scale stays at 1 although the saved step stands
    // for 1.5.
    bus->DispatchEvent(GameEvent::RoundStarted);
    app.Step(5);
    EXPECT_FLOAT_EQ(Time().TimeScale(), 1.0f);

    ui.Click("SpeedButton");
    app.Step(5);
    // The press goes on from the saved step, from index 1 to 2, so the factor is 2 and not 1.5.
    EXPECT_FLOAT_EQ(Time().TimeScale(), 2.0f);
}

TEST_F(BattleSpeedTest, ASavedStepOutsideTheTableIsClampedWithAWarning) {
    const struct {
        const char* saved;
        // With three steps the last valid index is 2. Both 7 and 3, the first value past the end,
        // become 2 with a warning, while 2 is accepted silently.
        int index;
    } cases[] = {{"7", 2}, {"3", 2}, {"2", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        log.Clear();
        // The profile opened in the previous pass would still hold the old step, so it is dropped
        // for Profile() below to open the save written in this pass.
        profile.reset();
        world.reset();
        SaveStep(c.saved);
        controller = &scene->CreateObject("SpeedController").AddComponent<BattleSpeedController>();
        controller->Inject(Balance(), bus, Profile());
        EXPECT_EQ(controller->IndexSpeedMultiplier(), c.index);
        EXPECT_FLOAT_EQ(controller->CurrentMultiplier(), 2.0f);
        const bool clamped = std::string(c.saved) != "2";
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "Saved speed step"), clamped);
    }
}

}  // namespace
}  // namespace round_testing
