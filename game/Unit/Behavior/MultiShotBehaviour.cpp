/*
 * Fires one bullet at each of several nearby foes, splitting a fixed multiple of the hit value
 * between them. Count and radius are set at build, while the hit value is read at each volley.
 */
#include "game/Unit/Behavior/MultiShotBehaviour.h"

#include "game/Targeting/TargetDetector.h"
#include "game/Unit/Behavior/UnitEffects.h"

#include <cmath>
#include <utility>

namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior {

MultiShotBehaviour::MultiShotBehaviour(ComponentContainer container,
                                       const Skills::MultiShotSkillConfig& config,
                                       const SkillEffectArgs& args,
                                       std::shared_ptr<UnitSystem::IAction> previous)
    : ActionWrapper(std::move(container), args.Links, std::move(previous)),
      _hitClip(config.HitClip()),
      _count(static_cast<int>(std::nearbyint(args.Value)) + 1),
      _radius(2.0f * UnitEffects::PropertiesNow(Container()).ActionDistance()) {}

void MultiShotBehaviour::Act() {
    std::vector<engine::Ref<ITargetable>> targets;
    if (const TargetDetector* detector = Container().Detector.Get()) {
        if (auto found = detector->FindNearest(UnitEffects::UnitPosition(Container()), _radius,
                                               _count, true, false)) {
            targets = std::move(*found);
        }
    }
    // The guard also keeps the division below from dividing by zero. With a hit value of 12, three
    // targets take 8 each and a lone target takes 24.
    if (!targets.empty()) {
        const float damage = CurrentActionValue() / (static_cast<float>(targets.size()) * 0.5f);
        for (const engine::Ref<ITargetable>& target : targets) {
            // A target that no longer resolves is skipped; its share is not given to the others.
            if (const ITargetable* live = target.Get()) {
                UnitEffects::FireBullet(Container(), live->Damagable(), damage);
            }
        }
    }
    Links().PlaySound(_hitClip);
}

}  // namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior
