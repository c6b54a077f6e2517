// A tower as a target: its damage face, hit and fall events, the look's reaction, restart,
// maximum-health changes and regeneration.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "TowerFixture.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/RecordingHapticsBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "game/HapticManager/HapticManager.h"

namespace {

using TowerTesting::TowerFixture;

TEST_F(TowerFixture, DamageFaceAimsAtTheTowerFaceInLineWithTheAttacker) {
    const std::shared_ptr<Vesk::IDamagable> damagable = _enemy.tower->Damagable();
    ASSERT_TRUE(damagable);

    // The tower stands at z = 10 and its aim point at local (0, 2, 1), so the face is at y = 2, z
    // = 11. Only x comes from the attacker, here -4.
    const engine::Vec3 aim = damagable->GetPosition({-4.0f, 0.0f, -3.0f});

    EXPECT_EQ(aim, (engine::Vec3{-4.0f, 2.0f, 11.0f}));
    EXPECT_FLOAT_EQ(damagable->OffsetDistance(), Vesk::BaseTower::kDefaultOffsetDistance);
    EXPECT_FLOAT_EQ(damagable->HealthPercentage(), 1.0f);
}

// The event carries the damage cut down to a whole number, while the health loses the exact
// amount. So 12.7 is raised as 12 and 0.9 is still raised, as 0, yet the four hits together take
// 12.7 + 30 + 0.9 + 20 = 63.6.
TEST_F(TowerFixture, HitsRaiseTheirWholeDamageUntilTheFall) {
    struct Case {
        float damage;
        int raised;
    };
    const std::vector<Case> cases = {{12.7f, 12}, {30.0f, 30}, {0.9f, 0}, {20.0f, 20}};
    std::vector<int> expected;
    for (const Case& hit : cases) {
        Hit(*_player.tower, hit.damage);
        expected.push_back(hit.raised);
    }
    EXPECT_EQ(_playerEvents.damageTaked, expected);
    EXPECT_NEAR(_player.tower->Health()->CurrentHealth(), 100.0f - 63.6f, 1e-4f);

    // 36.4 health is left, so this hit fells the tower. The felling hit raises `Died` but no
    // damage event, and the hit after it raises neither, which is why `expected` is unchanged
    // below.
    Hit(*_player.tower, 80.0f);
    Hit(*_player.tower, 10.0f);

    EXPECT_EQ(_playerEvents.died, 1);
    EXPECT_EQ(_playerEvents.damageTaked, expected);
    EXPECT_TRUE(_player.tower->Health()->IsDie());
    // The share of health stops at 0 even though the health itself goes below zero.
    EXPECT_FLOAT_EQ(_player.tower->Damagable()->HealthPercentage(), 0.0f);
}

TEST_F(TowerFixture, HitPlaysTheLightHapticAndSwellsTheModelAndBack) {
    // The fixture makes no haptic manager, so the test creates one before the hit.
    Vesk::HapticManager::Create(_runtime);
    Step();
    Hit(*_player.tower, 10.0f);

    EXPECT_EQ(_runtime.Local<engine::Haptics>().Recorder()->Played(),
              std::vector<engine::HapticPreset>{engine::HapticPreset::LightImpact});
    Step();
    // The swell shows one frame after the hit. Half a second later the scale must be exactly one
    // again, not merely close to it.
    EXPECT_GT(_player.intact->GetTransform().LocalScale().x, 1.0f);
    _app.RunFor(0.5);
    EXPECT_EQ(_player.intact->GetTransform().LocalScale(), engine::Vec3::One());
}

TEST_F(TowerFixture, FallShowsTheDestroyedModelAndRestartBringsTheTowerBack) {
    Hit(*_enemy.tower, 150.0f);

    EXPECT_FALSE(_enemy.intact->ActiveSelf());
    EXPECT_TRUE(_enemy.ruin->ActiveSelf());
    EXPECT_EQ(_enemy.viewer->CurrentTowerView(), engine::Ref<engine::GameObject>(_enemy.ruin));

    _enemy.tower->Restart();

    EXPECT_TRUE(_enemy.intact->ActiveSelf());
    EXPECT_FALSE(_enemy.ruin->ActiveSelf());
    EXPECT_FALSE(_enemy.tower->Health()->IsDie());
    EXPECT_FLOAT_EQ(_enemy.tower->Health()->CurrentHealth(), 100.0f);
    // A restarted tower can fall again, and `Died` is raised once per life, so the count reaches
    // 2.
    Hit(*_enemy.tower, 150.0f);
    EXPECT_EQ(_enemyEvents.died, 2);
}

TEST_F(TowerFixture, LookFadesWhileAnOpposingUnitStandsCloseAndComesBack) {
    auto& renderer = _enemy.intact->AddComponent<engine::SpriteRenderer>();
    _enemy.viewer->SetTransparency(true, 3.0f, 5.0f, 0.2f,
                                   {engine::Ref<engine::Renderer>(&renderer)});
    // Until the fade writes something there may be no colour override, so the renderer's own
    // colour stands in for it.
    const auto alpha = [&renderer] {
        return renderer.ColourOverride(Vesk::TowerViewer::kPropertyBasicColor)
            .value_or(renderer.GetColour())
            .a;
    };

    // This unit stands 5 units to the side of the tower at (0, 0, 10), too far to start the fade.
    // The next one, 1 unit away, starts it.
    _player.tower->CreateUnit(UnitTemplate(), {5.0f, 0.0f, 10.0f}, Stats());
    _app.RunFor(1.0);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    _player.tower->CreateUnit(UnitTemplate(), {1.0f, 0.0f, 10.0f}, Stats());
    Step();
    // One frame gives only part of the fade, so the later reading must be lower still before it
    // settles near 0.2.
    const float first = alpha();
    EXPECT_LT(first, 1.0f);
    _app.RunFor(2.0);
    EXPECT_LT(alpha(), first);
    // Writes stop once the fade is within its tolerance of the target, one frame short of it.
    constexpr float kLastWriteGap = 0.15f;
    EXPECT_NEAR(alpha(), 0.2f, kLastWriteGap);

    // With no opposing unit left near the tower, the fade runs back towards full alpha.
    _player.tower->RemoveAllUnits();
    _app.RunFor(2.0);
    EXPECT_NEAR(alpha(), 1.0f, kLastWriteGap);
}

TEST_F(TowerFixture, LookWithoutADestroyedModelIsRejected) {
    engine::GameObject& root = _scene->CreateObject("BrokenTower");
    engine::GameObject& intact = root.CreateChild("Intact");
    auto& viewer = root.CreateChild("Look").AddComponent<Vesk::TowerViewer>();
    // Only the intact model is given. Neither this call nor `Init` objects; the error comes from
    // `InitTowerViewer`.
    viewer.SetTowerViewes({engine::Ref<engine::GameObject>(intact)});
    auto& tower = root.AddComponent<Vesk::MainTower>();
    tower.SetTowerViews({engine::Ref<Vesk::TowerViewer>(viewer)});
    tower.Init(TowerTesting::kTowerHealth, Vesk::PlayerType::Red, {}, nullptr);

    // `EXPECT_THROW` checks just the type of an exception, so the message is compared in a catch
    // block.
    try {
        tower.InitTowerViewer(0);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "died model is null");
    }
    // The tower has a single look, so index 1 is past the end of the list.
    EXPECT_THROW(tower.InitTowerViewer(1), std::out_of_range);
}

TEST_F(TowerFixture, LaterInitOnlyChangesTheMaximumForTheNextRestart) {
    // The raw address is kept to show that a second `Init` leaves the same health object in place,
    // so references taken earlier still point at it.
    const Vesk::IHealth* health = _player.tower->Health().Get();

    _player.tower->Init(300, Vesk::PlayerType::Blue, engine::Ref<Vesk::MainTower>(_enemy.tower),
                        _skills);

    EXPECT_EQ(_player.tower->Health().Get(), health);
    // The new maximum of 300 does not touch the current health, which stays at 100 until `Restart`
    // fills it.
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100.0f);
    _player.tower->Restart();
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 300.0f);
    // Exactly one event must arrive. If the second `Init` had hooked the health again, the list
    // would hold 12 twice.
    Hit(*_player.tower, 12.7f);
    EXPECT_EQ(_playerEvents.damageTaked, std::vector<int>{12});
}

TEST_F(TowerFixture, RegenerationHealsEverySecondUpToTheNewMaximum) {
    _player.tower->SetHealth(1000.0f, 0.0f);
    // The raised maximum also fills the health to 1200, and the value 5 starts a recovery of 5
    // health per tick.
    _player.tower->SetHealth(1200.0f, 5.0f);
    const Vesk::IHealth& health = *_player.tower->Health();
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 1200.0f);
    EXPECT_TRUE(_player.tower->BuffReceiver()->IsActiveBuff(Vesk::EBuff::Recovery));

    Hit(*_player.tower, 12.0f);
    // A tick is due once more than a second has gathered: the ninth 1/8 s frame.
    Step(8);
    // Eight frames make exactly 1.0 s, which is not yet more than a second, so 1200 - 12 = 1188
    // still stands.
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 1188.0f);
    Step(1);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 1193.0f);
    Step(9);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 1198.0f);
    Step(9);
    // The third tick would give 1198 + 5 = 1203 and is held at the maximum of 1200. The 27 frames
    // after it cover three more ticks that change nothing.
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 1200.0f);
    Step(27);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 1200.0f);
}

TEST_F(TowerFixture, EnemyTowerWithoutRegenerationStaysDamaged) {
    // A regeneration value of 0 creates no recovery buff at all, so the health stays at 500 - 50 =
    // 450.
    _enemy.tower->SetHealth(500.0f, 0.0f);
    Hit(*_enemy.tower, 50.0f);

    _app.RunFor(3.0);

    EXPECT_FLOAT_EQ(_enemy.tower->Health()->CurrentHealth(), 450.0f);
    EXPECT_FALSE(_enemy.tower->BuffReceiver()->IsActiveBuff(Vesk::EBuff::Recovery));
}

TEST_F(TowerFixture, FallenTowerIsNotHealed) {
    _player.tower->SetHealth(100.0f, 5.0f);
    // The fall itself drops the recovery buff. Health is not held at zero: 100 - 130 leaves -30.
    Hit(*_player.tower, 130.0f);

    EXPECT_FALSE(_player.tower->BuffReceiver()->IsActiveBuff(Vesk::EBuff::Recovery));
    _app.RunFor(3.0);
    // Direct healing is ignored on a fallen tower too; otherwise the health would read 20 and the
    // tower would be back above zero without a restart.
    _player.tower->Health()->Increase(50.0f);

    EXPECT_FLOAT_EQ(_player.tower->Health()->CurrentHealth(), -30.0f);
    EXPECT_TRUE(_player.tower->Health()->IsDie());
    EXPECT_EQ(_playerEvents.died, 1);
}

TEST_F(TowerFixture, RestartRemovesTheRegeneration) {
    _player.tower->SetHealth(100.0f, 5.0f);
    // The recovery does not carry over into the next life; after a restart, the buff is gone until
    // regeneration is set again.
    _player.tower->Restart();

    EXPECT_FALSE(_player.tower->BuffReceiver()->IsActiveBuff(Vesk::EBuff::Recovery));
}

}  // namespace
