/*
 * Checks the melee, healer and ranged attacks against live units and a fake tower. A test places
 * the attacker and its targets, calls GetTarget to pick and keep a target, then Execute, which
 * acts only if that target is in reach at that moment. Outcomes are read from health, from the
 * recorded sound clips and, for ranged attacks, from the scene after the app has stepped.
 */
#include "TargetingFixture.h"

#include "game/Targeting/Bullet.h"
#include "game/Targeting/HealerClassic.h"
#include "game/Targeting/MeleeClassic.h"
#include "game/Targeting/RangeClassic.h"

namespace TargetingTesting {
namespace {

using engine::Vec3;
using Vesk::UnitSystem::HealerClassic;
using Vesk::UnitSystem::MeleeClassic;
using Vesk::UnitSystem::RangeClassic;

// The attacker stands at the origin with reach 2 and hit value 10.
class AttackBehaviourTest : public TargetingFixture {
protected:
    AttackBehaviourTest() {
        _properties.Update(Stats());
        _self->GetTransform().SetPosition({});
    }

    [[nodiscard]] engine::Ref<engine::Transform> SelfTransform() const {
        return {&_self->GetTransform(), _self->Handle()};
    }
    // The detector is held by the fixture, not by a game object, so the Ref borrows the handle of
    // _self. Properties() does the same.
    [[nodiscard]] engine::Ref<Vesk::TargetDetector> Detector() const {
        return {_detector.get(), _self->Handle()};
    }
    [[nodiscard]] engine::Ref<Vesk::UnitProperties> Properties() {
        return {&_properties, _self->Handle()};
    }
    // The lambda holds its own shared_ptr to the list, so clips played by a behaviour land in
    // _sounds and the list lives as long as the last callback.
    [[nodiscard]] Vesk::UnitSystem::ClassicAction::BattleSound Sounds() {
        return [sounds = _sounds](const std::string& clip) { sounds->push_back(clip); };
    }
    MeleeClassic Melee() {
        return {SelfTransform(), "Hit", {}, {}, Detector(), Properties(), Sounds()};
    }

    Vesk::UnitProperties _properties{"Attacker"};
    std::shared_ptr<std::vector<std::string>> _sounds =
        std::make_shared<std::vector<std::string>>();
};

// Reach is strict: distance < ActionDistance (2) + the target's OffsetDistance (0.5).
TEST_F(AttackBehaviourTest, MeleeHitsOnlyStrictlyInsideReach) {
    struct Case {
        float distance;
        bool hits;
    };
    for (const Case& c : {Case{2.4f, true}, Case{2.5f, false}, Case{2.6f, false}}) {
        SCOPED_TRACE(c.distance);
        Vesk::Unit& enemy = AddEnemy({c.distance, 0, 0});
        MeleeClassic melee = Melee();
        // Picking a target does not depend on reach: the enemy at 2.6 is chosen too, and only
        // CheckDistance turns it down.
        ASSERT_EQ(Raw(melee.GetTarget()), &enemy);
        // The list is shared by all passes of the loop, so a clip from the 2.4 case would spoil
        // the count for the next one.
        _sounds->clear();

        EXPECT_EQ(melee.CheckDistance(), c.hits);
        melee.Execute();

        EXPECT_EQ(enemy.Health()->CurrentHealth(), c.hits ? 90.0f : 100.0f);
        EXPECT_EQ(_sounds->size(), c.hits ? 1u : 0u);
        (void)_enemyTower->units.TakeAll();
    }
}

TEST_F(AttackBehaviourTest, MeleeTargetThatSteppedAwayTakesNothing) {
    Vesk::Unit& enemy = AddEnemy({1, 0, 0});
    MeleeClassic melee = Melee();
    melee.GetTarget();
    // The enemy was in reach when chosen and is now at 3, beyond 2.5. Execute has to measure again
    // instead of relying on the distance at selection.
    enemy.GetTransform().SetPosition({3, 0, 0});

    melee.Execute();

    EXPECT_EQ(enemy.Health()->CurrentHealth(), 100.0f);
    EXPECT_TRUE(_sounds->empty());
}

// The tower's aim point is on its face at the attacker's x, so reach is measured square to it.
TEST_F(AttackBehaviourTest, MeleeFallsBackToTheTowerAndReachesItsFace) {
    _enemyTower->GetGameObject().GetTransform().SetPosition({40, 0, 10});
    _enemyTower->face->face = {40, 0, 4};
    _enemyTower->face->offset = 2.5f;
    _self->GetTransform().SetPosition({-7, 0, 0});
    MeleeClassic melee = Melee();

    EXPECT_EQ(Raw(melee.GetTarget()), _enemyTower);
    EXPECT_EQ(_enemyTower->workload, 0);
    // The aim point is (-7, 0, 4), 4 away from the attacker. Measured to the tower's own position
    // (40, 0, 10), the distance would be about 48 and the attack could not land.
    EXPECT_TRUE(melee.CheckDistance());  // 4 < 2 + 2.5
    melee.Execute();
    EXPECT_EQ(_enemyTower->face->taken, std::vector<float>{10.0f});

    _self->GetTransform().SetPosition({-7, 0, -0.5f});  // 4.5, not below 4.5
    EXPECT_FALSE(melee.CheckDistance());
}

TEST_F(AttackBehaviourTest, WithoutTargetNothingIsInReach) {
    // Both sides lose their tower, so the usual fallback is gone as well and the behaviour has to
    // cope with an empty target in each call.
    _detector->SetTower({}, {});
    MeleeClassic melee = Melee();

    EXPECT_EQ(Raw(melee.GetTarget()), nullptr);
    EXPECT_FALSE(melee.CheckDistance());
    melee.Execute();
    EXPECT_TRUE(_sounds->empty());
}

TEST_F(AttackBehaviourTest, HealerHealsAlliesAndNeverPicksATower) {
    HealerClassic healer(SelfTransform(), "Heal", {}, {}, Detector(), Properties(), Sounds());
    AddEnemy({1, 0, 0});
    EXPECT_EQ(Raw(healer.GetTarget()), nullptr);

    Vesk::Unit& ally = AddUnit(*_playerTower, {1, 0, 0});
    // Leaves 70 health, so the hit value of 10, applied as healing, shows as 80.
    ally.Health()->Reduce(30.0f);
    ASSERT_EQ(Raw(healer.GetTarget()), &ally);
    healer.Execute();

    EXPECT_EQ(ally.Health()->CurrentHealth(), 80.0f);
    EXPECT_EQ(*_sounds, std::vector<std::string>{"Heal"});
}

class RangeClassicTest : public AttackBehaviourTest {
protected:
    RangeClassicTest() {
        // The template is not a root of _scene. OutOfReachNothingIsFired depends on this: an
        // "Arrow" found there can only come from a shot.
        _bulletTemplate = std::make_unique<engine::GameObject>(_runtime, "Arrow");
        _bulletTemplate->AddComponent<Vesk::Bullet>().SetFlight(18.0f, 2.0f);
        _spawn = &_scene->CreateObject("BulletSpawn");
        _spawn->GetTransform().SetPosition({0, 1, 0});
    }

    RangeClassic Range() {
        return {SelfTransform(),
                "Shot",
                engine::Ref<Vesk::Bullet>(_bulletTemplate->GetComponent<Vesk::Bullet>()),
                {&_spawn->GetTransform(), _spawn->Handle()},
                Detector(),
                Properties(),
                Sounds()};
    }

    std::unique_ptr<engine::GameObject> _bulletTemplate;
    engine::GameObject* _spawn = nullptr;
};

TEST_F(RangeClassicTest, ShotDealsItsDamageOnArrivalNotAtLaunch) {
    // The enemy is 2 away from the attacker, inside reach, but the bullet starts one unit up. Its
    // flight of 2.236 / 18 = 0.1242 s barely fits one 0.125 s frame, so a slightly farther enemy
    // would need a second step.
    Vesk::Unit& enemy = AddEnemy({2, 0, 0});
    RangeClassic range = Range();
    range.GetTarget();

    range.Execute();
    EXPECT_EQ(*_sounds, std::vector<std::string>{"Shot"});
    EXPECT_EQ(enemy.Health()->CurrentHealth(), 100.0f);

    _app.Step(1);  // sqrt(5) units at 18 per second: one 1/8 s frame
    EXPECT_EQ(enemy.Health()->CurrentHealth(), 90.0f);
}

TEST_F(RangeClassicTest, OutOfReachNothingIsFired) {
    AddEnemy({3, 0, 0});
    RangeClassic range = Range();
    range.GetTarget();

    range.Execute();
    // Gives a wrongly fired bullet time to appear before the scene is searched.
    _app.Step(4);

    EXPECT_TRUE(_sounds->empty());
    EXPECT_EQ(_scene->FindRoot("Arrow"), nullptr);
}

}  // namespace
}  // namespace TargetingTesting
