/*
 * Runs real melee and ranged units, wired by `TargetingLinks::AddTo`, against enemies the fixture
 * places. One frame lets the unit find its target, then the test calls `Execute` on its attack by
 * hand and reads the enemy's health. Links and bullet must be set while the unit's object is
 * inactive, and the unit must be initialised and activated before it can search.
 */
#include "TargetingFixture.h"

#include "game/Targeting/Bullet.h"
#include "game/Targeting/MeleeClassic.h"
#include "game/Targeting/RangeClassic.h"
#include "game/Targeting/TargetingLinks.h"
#include "game/Unit/MeleeUnit.h"
#include "game/Unit/RangeUnit.h"

namespace TargetingTesting {
namespace {

using engine::Vec3;

class TargetingLinksTest : public TargetingFixture {
protected:
    TargetingLinksTest() {
        // Built straight on the runtime instead of through the scene. This fixture owns it, and
        // because derived members are destroyed first, it is gone before the runtime it was built
        // on.
        _bulletTemplate = std::make_unique<engine::GameObject>(_runtime, "Arrow");
        _bulletTemplate->AddComponent<Vesk::Bullet>().SetFlight(18.0f, 2.0f);
    }

    // A player unit of the kind, composed with the targeting links, its spawn over.
    template <class Kind>
    Kind& AddPlayerUnit() {
        auto& object = _scene->CreateObject("Fighter");
        object.SetActive(false);
        engine::GameObject& spawn = object.CreateChild("BulletSpawn");
        auto& unit = object.AddComponent<Kind>();
        if constexpr (std::is_same_v<Kind, Vesk::RangeUnit>) {
            unit.SetBullet(engine::Ref<engine::GameObject>(_bulletTemplate.get()),
                           engine::Ref<engine::GameObject>(&spawn));
        }
        Vesk::UnitLinks links;
        // Captures the shared pointer by value, so the list stays alive for units that outlast
        // `_sounds`.
        links.PlayBattleSound = [sounds = _sounds](const std::string& clip) {
            sounds->push_back(clip);
        };
        Vesk::TargetingLinks::AddTo(links);
        unit.SetLinks(std::move(links));
        object.SetActive(true);
        unit.Init(Vesk::PlayerType::Blue, TargetOf(*_enemyTower), TargetOf(*_playerTower), Stats());
        unit.Activate();
        _playerTower->units.Add(unit);
        return unit;
    }

    std::unique_ptr<engine::GameObject> _bulletTemplate;
    std::shared_ptr<std::vector<std::string>> _sounds =
        std::make_shared<std::vector<std::string>>();
};

TEST_F(TargetingLinksTest, MeleeUnitFindsAndStrikesTheNearestEnemy) {
    // Both enemies are inside the attack distance of 2, and the farther one is added first, so
    // taking the first in the list would fail.
    Vesk::Unit& far = AddEnemy({1.8f, 0, 0});
    Vesk::Unit& near = AddEnemy({-1, 0, 0});
    auto& unit = AddPlayerUnit<Vesk::UnitSystem::MeleeUnit>();
    ASSERT_NE(dynamic_cast<Vesk::UnitSystem::MeleeClassic*>(unit.ActionBehaviour().get()), nullptr);

    _app.Step(1);
    ASSERT_EQ(Raw(unit.Target()), &near);
    EXPECT_EQ(unit.CurrentState(), Vesk::UnitBehaviourState::Attack);
    unit.ActionBehaviour()->Execute();

    EXPECT_EQ(near.Health()->CurrentHealth(), 90.0f);
    EXPECT_EQ(far.Health()->CurrentHealth(), 100.0f);
}

TEST_F(TargetingLinksTest, RangeUnitShootsItsBulletFromTheSpawnPoint) {
    Vesk::Unit& enemy = AddEnemy({2, 0, 0});
    auto& unit = AddPlayerUnit<Vesk::RangeUnit>();
    ASSERT_NE(dynamic_cast<Vesk::UnitSystem::RangeClassic*>(unit.ActionBehaviour().get()), nullptr);

    _app.Step(1);
    ASSERT_EQ(Raw(unit.Target()), &enemy);
    unit.ActionBehaviour()->Execute();
    // Executing the attack only launches the bullet; the 10 damage lands during the next frame.
    EXPECT_EQ(enemy.Health()->CurrentHealth(), 100.0f);
    _app.Step(1);

    EXPECT_EQ(enemy.Health()->CurrentHealth(), 90.0f);
}

}  // namespace
}  // namespace TargetingTesting
