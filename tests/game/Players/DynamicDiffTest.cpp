// Dynamic difficulty: the step that round ends move, kept in the settings, and its floor.

#include "game/DynamicDiff/DynamicDiff.h"
#include "game/GameSettings.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"
#include "game/Saves/SaveKeyFinder.h"
#include "game/Saves/SaveKeyRemover.h"
#include "game/Utils/GlobalGameEventBus.h"

#include "../Saves/SaveFolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/HeadlessApp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Vesk::DynamicDiff;
using Vesk::GameSettings;

// Feeds round results to the difficulty singleton over a real event bus and compares its step with
// the one in the settings. Inject stores a starting step and then connects the singleton,
// EndRounds raises the results in order, and StoredStep reads the setting back through separate
// settings objects. The modifier checked along the way is 1 plus 0.05 per step.
class DynamicDiffTest : public ::testing::Test {
protected:
    // Each call builds a new settings object over the same folder, so a value read through it does
    // not come from the instance that DynamicDiff holds.
    [[nodiscard]] std::shared_ptr<GameSettings> OpenSettings() {
        return std::make_shared<GameSettings>(
            std::make_shared<Vesk::Brimholds::Saves::Repositories::GameSettingsSaveRepository>(
                _folder.Open(),
                std::make_shared<Vesk::SaveKeyRemover>(std::make_shared<Vesk::SaveKeyFinder>())));
    }
    DynamicDiff& Inject(std::int32_t storedStep) {
        std::shared_ptr<GameSettings> settings = OpenSettings();
        // The step has to be stored before Inject hands over the settings, because the tests
        // expect it as the starting value straight afterwards.
        settings->SetParam(GameSettings::kDifficultyModifier, storedStep);
        DynamicDiff& diff = *DynamicDiff::Instance(_runtime);
        diff.Inject(settings, _bus);
        return diff;
    }
    void EndRounds(const std::vector<bool>& results) {
        // Naming bool matters: iterating a vector of bool with auto gives a proxy object, and
        // listeners that cast the event's parameter to bool would not find one.
        for (const bool isWin : results) {
            _bus->DispatchEvent(Vesk::GameEvent::RoundEnded, isWin);
        }
    }
    // Needs an earlier Inject, which puts the setting in place as a 32-bit integer; the optional
    // is dereferenced without a check.
    [[nodiscard]] std::int32_t StoredStep() {
        return std::get<std::int32_t>(
            *OpenSettings()->TryGetParam(GameSettings::kDifficultyModifier));
    }

    saves_testing::SaveFolder _folder;
    engine::HeadlessApp _app;
    engine::Runtime& _runtime = _app.GetRuntime();
    std::shared_ptr<Vesk::GlobalGameEventBus> _bus = std::make_shared<Vesk::GlobalGameEventBus>();
};

struct StepCase {
    std::string name;
    std::int32_t start;
    std::vector<bool> results;
    std::int32_t step;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const StepCase& value, std::ostream* os) {
    *os << value.name;
}

class DynamicDiffStepTest : public DynamicDiffTest,
                            public ::testing::WithParamInterface<StepCase> {};

TEST_P(DynamicDiffStepTest, RoundEndsMoveTheStepAndStoreItAtOnce) {
    const StepCase& step = GetParam();
    DynamicDiff& diff = Inject(step.start);
    EXPECT_EQ(diff.CounterStep(), step.start);

    EndRounds(step.results);

    EXPECT_EQ(diff.CounterStep(), step.step);
    EXPECT_EQ(StoredStep(), step.step);
    EXPECT_FLOAT_EQ(diff.Modifier(), 1.0f + 0.05f * static_cast<float>(step.step));
}

// A win adds one up to 40. A loss takes one away at or below zero, but from above zero it drops
// straight to zero: win, win, loss goes 0, 1, 2, 0, and a loss at 5 gives 0, not 4.
INSTANTIATE_TEST_SUITE_P(
    Steps, DynamicDiffStepTest,
    ::testing::Values(StepCase{"WinWinLossFromZero", 0, {true, true, false}, 0},
                      StepCase{"WinWin", 0, {true, true}, 2},
                      StepCase{"LossLossFromZero", 0, {false, false}, -2},
                      StepCase{"WinFromMinusTwo", -2, {true}, -1},
                      StepCase{"LossFromAboveZeroResets", 5, {false}, 0},
                      StepCase{"LossAtTheFloorStays", -19, {false}, -19},
                      StepCase{"WinAtTheCeilingStays", 40, {true, true}, 40}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(DynamicDiffTest, TheStepNeverGoesBelowTheFloorSoTheModifierStaysPositive) {
    DynamicDiff& diff = Inject(0);
    // The first 19 losses reach -19 and the other 11 change nothing.
    EndRounds(std::vector<bool>(30, false));

    EXPECT_EQ(diff.CounterStep(), DynamicDiff::kMinStep);
    EXPECT_EQ(DynamicDiff::kMinStep, -19);
    // 1 - 19 * 0.05 is 0.05. One step further would make the modifier 0, and any more would turn
    // it negative.
    EXPECT_NEAR(diff.Modifier(), 0.05f, 1e-6f);
    EXPECT_GT(diff.Modifier(), 0.0f);

    EndRounds({true});
    // One win is enough to leave the floor, so the losses beyond it were not kept as a debt.
    EXPECT_EQ(diff.CounterStep(), -18);
}

TEST_F(DynamicDiffTest, AStoredStepBelowTheFloorIsRaisedToIt) {
    // Taken as stored, -40 would give a modifier of -1.
    EXPECT_EQ(Inject(-40).CounterStep(), DynamicDiff::kMinStep);
}

TEST_F(DynamicDiffTest, IsTheNamedSingletonAndStopsListeningWhenDestroyed) {
    DynamicDiff& diff = Inject(0);
    EXPECT_EQ(diff.GetGameObject().Name(), "[SINGLETON]Vesk.DynamicDiff");
    diff.GetGameObject().Destroy();
    // A frame passes between the destruction and the next result, while the bus lives on and still
    // delivers the event.
    _app.Step();
    EndRounds({true});

    // A listener that was still subscribed would have stored 1 for the win.
    EXPECT_EQ(StoredStep(), 0);
    EXPECT_EQ(DynamicDiff::Instance(_runtime), nullptr);
}

}  // namespace
