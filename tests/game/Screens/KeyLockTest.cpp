// The chest's key on a 1080 x 1920 screen: the drag a player needs, letting go early, and presses
// that start over the interface.

#include "ScreensFixture.h"

#include <gtest/gtest.h>

#include "engine/render/VirtualCamera.h"
#include "game/CameraController/CamBase.h"
#include "game/UI/KeyLockElement.h"

namespace {

using namespace screens_testing;

constexpr std::string_view kKey = "UI/BattleEndReward/Dynamic/KeyLock/Key";

class KeyLockTest : public ScreensFixture {
protected:
    // A won battle's chest screen, with the key ready to drag.
    void SetUp() override {
        // The screen size is set before the battle, because the key's ratio is worked out from the
        // width and height. The win comes from bringing the enemy tower down, and closing the end
        // panel leads on to the chest.
        Open(0);
        Ui().SetScreenSize(1080, 1920);
        StartBattle();
        BringDown(Sides().EnemyTower());
        ASSERT_TRUE(WaitForRoundEnd());
        Run().CloseEndPanel();
        // The key becomes active some time after the panel closes, and the tests press it at once.
        ASSERT_TRUE(Run().WaitFor([this] { return Key().IsActive(); }));
    }
    Vesk::KeyLockElement& Key() {
        return *Ui().Get("UI/BattleEndReward/Dynamic/KeyLock").GetComponent<Vesk::KeyLockElement>();
    }
    // Judged from the battle camera taking the main priority, an effect outside the lock, so it
    // proves that the opening went through.
    [[nodiscard]] bool ChestOpened() {
        return Ui().Get("BattleCam").GetComponent<engine::VirtualCamera>()->Priority() ==
               Vesk::CamBase::kMainPriority;
    }
};

struct DragCase {
    float pixels;
    bool opens;
};

class KeyDragTest : public KeyLockTest, public ::testing::WithParamInterface<DragCase> {};

// The way covered is pixels / 1080 x 3.75. For 286 pixels that is 0.993 and the chest opens; for
// 284 it is 0.986 and it stays shut. The limit of 0.99 lies at about 285.1 pixels.
TEST_P(KeyDragTest, TheKeyOpensTheChestAt99HundredthsOfTheWay) {
    EXPECT_FLOAT_EQ(Key().Ratio(), 3.75f) << "(1080 / 1920) / 0.45 x 3";
    const engine::Vec2 from = Ui().Center(kKey);

    Ui().Press(from);
    Ui().MoveTo({from.x + GetParam().pixels, from.y});

    EXPECT_NEAR(Key().Interpolator(), GetParam().pixels / 1080.0f * 3.75f, 1e-4f);
    // Checked while the finger is still down: the chest opens during the drag, not on release. The
    // same check after release and one second more shows that letting go changes nothing.
    EXPECT_EQ(ChestOpened(), GetParam().opens);
    Ui().Release({from.x + GetParam().pixels, from.y});
    App().RunFor(1.0);
    EXPECT_EQ(ChestOpened(), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Distances, KeyDragTest,
                         ::testing::Values(DragCase{286.0f, true}, DragCase{284.0f, false}));

TEST_F(KeyLockTest, LetGoHalfWayTheKeyEasesBackTowardItsStart) {
    const engine::Vec2 from = Ui().Center(kKey);
    Ui().Press(from);
    // 144 / 1080 x 3.75 is exactly half the way.
    Ui().MoveTo({from.x + 144.0f, from.y});
    ASSERT_NEAR(Key().Interpolator(), 0.5f, 1e-4f);
    const float keyX = Ui().Center(kKey).x;

    Ui().Release({from.x + 144.0f, from.y});
    std::vector<float> eased;
    for (int i = 0; i < 30; ++i) {
        // Sampled before the step, so the first value is the one left by the release itself.
        eased.push_back(Key().Interpolator());
        App().Step();
    }

    EXPECT_LT(eased.front(), 0.5f) << "the release frame already eases back";
    // Sorted when read backwards, so the value does not rise at any point on its way back.
    EXPECT_TRUE(std::is_sorted(eased.rbegin(), eased.rend()));
    // The release has already eased once, so the thirtieth sample carries thirty steps, each
    // keeping 29/30 of the rest: 0.5 x 0.362, about 0.18.
    EXPECT_NEAR(eased.back(), 0.5f * std::pow(1.0f - 1.0f / 30.0f, 30.0f), 0.02f);
    EXPECT_LT(Ui().Center(kKey).x, keyX);
    EXPECT_FALSE(ChestOpened());
}

TEST_F(KeyLockTest, APressThatStartsOverTheInterfaceMovesNothing) {
    const engine::Vec2 counter = Ui().Center("UI/ExpView/Dynamic/SafeTop/Gold");

    Ui().Press(counter);
    // From the key itself 600 pixels would be about twice the full way, so a reading of 0 shows
    // that the press was turned down, not that the drag was too short.
    Ui().MoveTo({counter.x + 600.0f, counter.y});
    Ui().Release({counter.x + 600.0f, counter.y});

    EXPECT_FLOAT_EQ(Key().Interpolator(), 0.0f);
    EXPECT_TRUE(Key().IsActive());
    EXPECT_FALSE(ChestOpened());
}

}  // namespace
