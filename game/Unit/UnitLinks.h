#pragma once
// What a unit is handed by whoever composes its template: the parts other battle systems make
// for it (target finder, buff receiver, base attack, effect holder) and the services it reports
// to (damage numbers, battle sounds, hit flash). Copied into every instance; callbacks must
// capture by value or by Ref. An empty entry is skipped.

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/ColourGradient.h"
#include "game/Buff/IBuffable.h"
#include "game/Players/PlayerType.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/IAction.h"
#include "game/Unit/ITargetable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vesk {

class TargetDetector;
class Unit;

struct UnitLinks {
    // Once per unit object, at its creation: its target finder on the unit's transform.
    std::function<std::shared_ptr<TargetDetector>(Unit& unit)> CreateDetector;
    // At each Init: the finder's enemy tower and own tower.
    std::function<void(TargetDetector& detector, const engine::Ref<ITargetable>& enemyTower,
                       const engine::Ref<ITargetable>& playerTower)>
        SetTowers;
    // Once per unit object, after its health: the buff receiver (a UnitBuffReceiver).
    std::function<std::unique_ptr<IBuffable>(Unit& unit)> CreateBuffReceiver;
    // Once per unit object, when its bundle is built: the entries other systems own (the
    // effect holder, the bullet template).
    std::function<void(Unit& unit, ComponentContainer& container)> CompleteContainer;
    // At each new life: the base attack of the unit's kind (MeleeClassic, RangeClassic).
    std::function<std::shared_ptr<UnitSystem::IAction>(Unit& unit)> CreateAttack;
    // At each Deactivate: switches off every effect attached to the unit.
    std::function<void(Unit& unit)> DeactivateEffects;
    // Each hit the unit takes while alive: the damage number at the unit's position.
    std::function<void(float damage, engine::Vec3 position, const std::optional<std::string>& icon,
                       const std::optional<engine::ColourGradient>& color)>
        ShowDamage;
    // A battle sound by clip id.
    std::function<void(const std::string& clip)> PlayBattleSound;
    // The hit flash of the unit's model on a non-lethal hit.
    std::function<void(Unit& unit)> Blink;
    // At each Init, once the unit knows its side: its models dressed in that side's colours.
    std::function<void(Unit& unit, PlayerType side)> ShowSide;
};

}  // namespace Vesk
