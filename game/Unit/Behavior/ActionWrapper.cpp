/*
 * Passes targeting, reach and the normal hit through to the previous action, and puts Act between
 * the reach test and that hit. GetTarget must run before the target accessors mean anything.
 */
#include "game/Unit/Behavior/ActionWrapper.h"

#include "game/Unit/Behavior/UnitEffects.h"

#include <utility>

namespace Vesk {

ActionWrapper::ActionWrapper(ComponentContainer container, SkillEffectLinks links,
                             std::shared_ptr<UnitSystem::IAction> previous)
    : _container(std::move(container)), _links(std::move(links)), _previous(std::move(previous)) {}

engine::Ref<ITargetable> ActionWrapper::GetTarget() {
    _target = _previous ? _previous->GetTarget() : engine::Ref<ITargetable>();
    // TargetSlot reads _target, so the assignment comes first. Without a slot the last offset is
    // kept.
    if (const std::shared_ptr<IDamagable> slot = TargetSlot()) {
        _targetOffsetDistance = slot->OffsetDistance();
    }
    return _target;
}

bool ActionWrapper::CheckDistance() {
    return _previous && _previous->CheckDistance();
}

void ActionWrapper::Execute() {
    if (CheckDistance()) {
        Act();
    }
}

void ActionWrapper::NormalAttack() const {
    if (_previous) {
        // A previous action that is itself an ActionWrapper tests the reach again in its own
        // Execute.
        _previous->Execute();
    }
}

std::shared_ptr<IDamagable> ActionWrapper::TargetSlot() const {
    const ITargetable* target = _target.Get();
    return target != nullptr ? target->Damagable() : nullptr;
}

float ActionWrapper::CurrentActionValue() const {
    return UnitEffects::PropertiesNow(_container).ActionValue();
}

}  // namespace Vesk
