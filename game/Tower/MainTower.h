#pragma once
// A side's tower with its units: it creates them at its spawn points, round robin from the
// first point on every request (the player's units first fly in on a coloured trail), hands each
// new unit the skills in play that fit it, keeps the list of its living units and announces
// their deaths. On its fall the side's remaining units leave the field without a death.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "game/Configs/Units/UnitStats.h"
#include "game/Targeting/ITargetSide.h"
#include "game/Tower/BaseTower.h"

#include <functional>
#include <vector>

namespace Vesk {

class HealthBar;
class HealthBarsContainer;
class SpawnTrail;
class Unit;

class MainTower final : public BaseTower, public ITargetSide {
public:
    static constexpr engine::Vec3 kDefaultOffset{0.0f, 5.0f, 0.0f};
    static constexpr engine::Colour kPlayerBarColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Colour kEnemyBarColor{1.0f, 0.0f, 0.0f, 1.0f};

    MainTower() = default;

    // Scene set-up.
    // Where the player's trails start (plus the offset).
    void SetSpawnPointForTrail(engine::Ref<engine::Transform> spawnPointForTrail) {
        _spawnPointForTrail = std::move(spawnPointForTrail);
    }
    // At least one.
    void SetSpawnPoints(std::vector<engine::Ref<engine::Transform>> spawnPoints) {
        _spawnPoints = std::move(spawnPoints);
    }
    void SetHealthBar(engine::Ref<HealthBar> healthBar) { _healthBar = std::move(healthBar); }
    void SetSpawnTrail(engine::Ref<SpawnTrail> spawnTrail) { _spawnTrail = std::move(spawnTrail); }
    void SetOffset(engine::Vec3 offset) { _offset = offset; }
    // The pool of unit bars; without one, units get no bar.
    void SetHeathBarContainer(engine::Ref<HealthBarsContainer> healthBarsContainer) {
        _healthBarsContainer = std::move(healthBarsContainer);
    }

    // Queries.
    // The living units in the order they were created.
    [[nodiscard]] const SideUnits& Units() const override { return _units; }
    // True only between battle start and battle end.
    [[nodiscard]] bool IsCanRegisterUnits() const { return _isCanRegisterUnits; }

    // Commands.
    void SetIsCanRegisterUnits(bool value) { _isCanRegisterUnits = value; }
    // count units of the template at the spawn points in turn; the player's arrive on trails of
    // color and stop as soon as the tower's health is 0. Nothing while units are refused.
    void SpawnUnit(const Unit& unitPrefab, int count, const Brimholds::Data::UnitStats& unitStats,
                   engine::Colour color, bool isPlayer);
    // One unit from the pool at pos, initialised for this side, given its skills and a health
    // bar. Nothing while units are refused.
    void CreateUnit(const Unit& unitPrefab, engine::Vec3 pos,
                    const Brimholds::Data::UnitStats& unitStats);
    // Every skill in play whose kind the unit lists, once per listing.
    void ApplySkills(Unit& unit);
    // A trail from the trail start to pos, running action on landing.
    void SpawnThroughPath(engine::Colour color, engine::Vec3 pos, std::function<void()> action);
    // A unit died: out of the list, UnitDied, and on the Red side the death feedback.
    void RemoveUnit(Unit& unit);
    // Every unit leaves the field and goes back to its pool, with no UnitDied.
    void RemoveAllUnits();
    // Binds the tower's own bar to its health with the value shown, green when isColorChange,
    // and hides it.
    void InitHealthbar(bool isColorChange);
    void HealthBarVisible(bool isVisible);

    engine::Event<Unit&> UnitDied;
    engine::Event<Unit&> UnitSpawned;

protected:
    void OnDestroy() override;

    // Skills in play reach only units created after them.
    void OnSelectedNewSkill(Vesk_Brimholds::Skills::ISkill& skill) override;
    // The base fall, then RemoveAllUnits.
    void OnDied() override;

private:
    engine::Ref<engine::Transform> _spawnPointForTrail;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    engine::Ref<HealthBar> _healthBar;
    engine::Ref<SpawnTrail> _spawnTrail;
    engine::Vec3 _offset = kDefaultOffset;

    engine::Ref<HealthBarsContainer> _healthBarsContainer;
    SideUnits _units;
    bool _isCanRegisterUnits = false;
};

}  // namespace Vesk
