/*
 * Finds a target and tests whether it is within reach, for attacks that add their own hit.
 * GetTarget stores the finder's choice and its body radius, and CheckDistance reads both, so a
 * search has to come first. The unit's parts are held as references and resolved on each call, so
 * a part that has gone yields no target, no reach or a zero value.
 */
#include "game/Targeting/ClassicAction.h"

#include <utility>

namespace Vesk::UnitSystem {

ClassicAction::ClassicAction(engine::Ref<engine::Transform> transform, std::string hitClip,
                             engine::Ref<TargetDetector> detector,
                             engine::Ref<UnitProperties> properties, BattleSound playBattleSound,
                             bool includeTower, bool isTowerPlayer)
    : _transform(std::move(transform)),
      _hitClip(std::move(hitClip)),
      _detector(std::move(detector)),
      _properties(std::move(properties)),
      _playBattleSound(std::move(playBattleSound)),
      _includeTower(includeTower),
      _isTowerPlayer(isTowerPlayer) {}

engine::Ref<ITargetable> ClassicAction::GetTarget() {
    TargetDetector* detector = _detector.Get();
    _target = detector != nullptr ? detector->Get(_includeTower, _isTowerPlayer)
                                  : engine::Ref<ITargetable>();
    if (const ITargetable* target = _target.Get()) {
        if (const IDamagable* slot = target->DamagableSlot()) {
            // Without a target the previous radius stays, but CheckDistance then returns false
            // before reading it.
            _offsetDistance = slot->OffsetDistance();
        }
    }
    return _target;
}

bool ClassicAction::CheckDistance() {
    const ITargetable* target = _target.Get();
    const engine::Transform* transform = _transform.Get();
    const UnitProperties* properties = _properties.Get();
    if (target == nullptr || transform == nullptr || properties == nullptr) {
        return false;
    }
    const IDamagable* slot = target->DamagableSlot();
    if (slot == nullptr) {
        return false;
    }
    const engine::Vec3 position = transform->Position();
    // With a reach of 2 and a body radius of 0.5, a target at 2.4 is in reach and one at exactly
    // 2.5 is not.
    return engine::Vec3::Distance(position, slot->GetPosition(position)) <
           properties->ActionDistance() + _offsetDistance;
}

float ClassicAction::ActionValue() const {
    const UnitProperties* properties = _properties.Get();
    return properties != nullptr ? properties->ActionValue() : 0.0f;
}

void ClassicAction::PlayHitClip() const {
    if (_playBattleSound) {
        _playBattleSound(_hitClip);
    }
}

}  // namespace Vesk::UnitSystem
