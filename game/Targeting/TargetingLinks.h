#pragma once
// The unit links this folder supplies: each unit's own target finder, its towers at each Init and
// the base attack of its kind (MeleeClassic for melee and support units, RangeClassic with the
// unit's bullet for ranged ones).

#include "engine/core/Ref.h"
#include "game/Targeting/TargetDetector.h"
#include "game/Unit/IAction.h"
#include "game/Unit/ITargetable.h"
#include "game/Unit/UnitLinks.h"

#include <memory>

namespace Vesk {

class Unit;

class TargetingLinks {
public:
    TargetingLinks() = delete;

    // Fills CreateDetector, SetTowers and CreateAttack, leaving the other entries as they are.
    static void AddTo(UnitLinks& links);

    // A finder on the unit's transform.
    [[nodiscard]] static std::shared_ptr<TargetDetector> CreateDetector(Unit& unit);
    static void SetTowers(TargetDetector& detector, const engine::Ref<ITargetable>& enemyTower,
                          const engine::Ref<ITargetable>& playerTower);
    // Null for a kind without a base attack here. A ranged unit fires its bundle's bullet
    // template, or else the Bullet on its own bullet template object.
    [[nodiscard]] static std::shared_ptr<UnitSystem::IAction> CreateAttack(Unit& unit);
};

}  // namespace Vesk
