/*
 * Measures how often a unit looks for a target and how it claims one through the target's
 * workload. `Links` gives the unit its own detector and a melee attack wrapped in
 * `CountingAction`, which logs the runtime clock into a list shared with the fixture. The tests
 * then run frames and compare those times, or read the enemy's workload after a search, a death
 * and a second life.
 */
#include "TargetingFixture.h"

#include "game/Targeting/MeleeClassic.h"

namespace TargetingTesting {
namespace {

using engine::Vec3;

// Records when the unit asks its attack for a target.
class CountingAction final : public Vesk::UnitSystem::IAction {
public:
    CountingAction(std::shared_ptr<IAction> inner, engine::Runtime& runtime,
                   std::shared_ptr<std::vector<double>> searches)
        : _inner(std::move(inner)), _runtime(runtime), _searches(std::move(searches)) {}

    // The time is logged before forwarding, so a search that finds nothing counts as well.
    engine::Ref<Vesk::ITargetable> GetTarget() override {
        _searches->push_back(_runtime.GetTime().TimeSinceStart());
        return _inner->GetTarget();
    }
    bool CheckDistance() override { return _inner->CheckDistance(); }
    void Execute() override { _inner->Execute(); }

private:
    std::shared_ptr<IAction> _inner;
    engine::Runtime& _runtime;
    std::shared_ptr<std::vector<double>> _searches;
};

// A player unit wired as its template composer does: its own finder and a MeleeClassic.
class UnitTargetingTest : public TargetingFixture {
protected:
    Vesk::UnitLinks Links() {
        Vesk::UnitLinks links;
        links.CreateDetector = [](Vesk::Unit& unit) {
            return std::make_shared<Vesk::TargetDetector>(unit.GetGameObject().TransformRef());
        };
        links.SetTowers = [](Vesk::TargetDetector& detector,
                             const engine::Ref<Vesk::ITargetable>& enemyTower,
                             const engine::Ref<Vesk::ITargetable>& playerTower) {
            detector.SetTower(enemyTower, playerTower);
        };
        // The attack is handed the container's detector, so the detector must already be there
        // when this runs.
        links.CreateAttack = [searches = _searches, &runtime = _runtime](Vesk::Unit& unit) {
            auto melee = std::make_shared<Vesk::UnitSystem::MeleeClassic>(
                unit.Container().TransformUnit, unit.Design().HitClip,
                engine::Ref<engine::GameObject>(), engine::Ref<engine::GameObject>(),
                unit.Container().Detector, unit.Properties(), nullptr);
            return std::make_shared<CountingAction>(melee, runtime, searches);
        };
        return links;
    }

    std::shared_ptr<std::vector<double>> _searches = std::make_shared<std::vector<double>>();
};

TEST_F(UnitTargetingTest, SearchesAtMostEveryFifthOfASecond) {
    // At 3 units per second neither unit can cover more than 9 units in 3 s, so even walking
    // towards each other they stay at least 12 apart, well out of the attack distance of 2.
    Vesk::Unit& enemy = AddEnemy({30, 0, 0});
    AddUnit(*_playerTower, {}, 0, true, Links());

    _app.RunFor(3.0);

    ASSERT_GE(_searches->size(), 10u);
    // Frame times are multiples of 1/8 s, so a gap of at least a fifth of a second means two
    // frames, 0.25 s.
    for (std::size_t i = 1; i < _searches->size(); ++i) {
        EXPECT_GE((*_searches)[i] - (*_searches)[i - 1], Vesk::Unit::CooldownFindTarget - 1e-6)
            << "search " << i;
    }
    // Each search releases the previous pick before taking it again.
    EXPECT_EQ(enemy.Workload(), 1);
}

TEST_F(UnitTargetingTest, DeathReleasesTheTargetOnceAcrossLives) {
    Vesk::Unit& enemy = AddEnemy({30, 0, 0});
    Vesk::Unit& unit = AddUnit(*_playerTower, {}, 0, true, Links());
    _app.Step(1);
    ASSERT_EQ(Raw(unit.Target()), &enemy);
    ASSERT_EQ(enemy.Workload(), 1);

    unit.Health()->Reduce(1000.0f);
    EXPECT_EQ(enemy.Workload(), 0);

    // Initialising the same unit again starts its second life. A release left over from the first
    // life would pull the count below 1.
    unit.Init(Vesk::PlayerType::Blue, TargetOf(*_enemyTower), TargetOf(*_playerTower), Stats());
    unit.Activate();
    _app.RunFor(1.0);

    EXPECT_EQ(enemy.Workload(), 1);
}

}  // namespace
}  // namespace TargetingTesting
