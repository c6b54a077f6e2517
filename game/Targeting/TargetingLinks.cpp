/*
 * Connects units to the targeting code through function pointers in UnitLinks. The hooks create a
 * unit's detector, hand it both towers, and build the attack that suits the unit's class.
 */
#include "game/Targeting/TargetingLinks.h"

#include "game/Targeting/Bullet.h"
#include "game/Targeting/MeleeClassic.h"
#include "game/Targeting/RangeClassic.h"
#include "game/Unit/MeleeUnit.h"
#include "game/Unit/RangeUnit.h"
#include "game/Unit/Unit.h"

namespace Vesk {

void TargetingLinks::AddTo(UnitLinks& links) {
    links.CreateDetector = &TargetingLinks::CreateDetector;
    links.SetTowers = &TargetingLinks::SetTowers;
    links.CreateAttack = &TargetingLinks::CreateAttack;
}

std::shared_ptr<TargetDetector> TargetingLinks::CreateDetector(Unit& unit) {
    return std::make_shared<TargetDetector>(unit.GetGameObject().TransformRef());
}

void TargetingLinks::SetTowers(TargetDetector& detector, const engine::Ref<ITargetable>& enemyTower,
                               const engine::Ref<ITargetable>& playerTower) {
    detector.SetTower(enemyTower, playerTower);
}

// Picks the attack by the unit's dynamic type, ranged first. The container's Detector is passed on
// as it is now, so it must be set before this call for the attack to have one.
std::shared_ptr<UnitSystem::IAction> TargetingLinks::CreateAttack(Unit& unit) {
    const ComponentContainer& container = unit.Container();
    if (auto* range = dynamic_cast<RangeUnit*>(&unit)) {
        engine::Ref<Bullet> bullet = container.BulletPrefab;
        // The container's own bullet wins; only when it is empty is the Bullet component of the
        // unit's prefab used. If neither exists the attack is still built, and its Execute returns
        // without firing.
        if (!bullet) {
            if (const engine::GameObject* templ = range->BulletPrefab().Get()) {
                bullet = engine::Ref<Bullet>(templ->GetComponent<Bullet>());
            }
        }
        return std::make_shared<UnitSystem::RangeClassic>(
            container.TransformUnit, unit.Design().HitClip, bullet, container.BulletSpawn,
            container.Detector, unit.Properties(), unit.Links().PlayBattleSound);
    }
    if (auto* melee = dynamic_cast<UnitSystem::MeleeUnit*>(&unit)) {
        return std::make_shared<UnitSystem::MeleeClassic>(
            container.TransformUnit, unit.Design().HitClip, melee->HitVfx(),
            unit.Design().HitContactSpot, container.Detector, unit.Properties(),
            unit.Links().PlayBattleSound);
    }
    // A unit of neither kind gets no attack, so the result can be null.
    return nullptr;
}

}  // namespace Vesk
