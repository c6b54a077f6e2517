/*
 * Spends a single charge on one stronger direct hit, then leaves attacking to NormalAttack.
 * _charges drives both the choice of attack and the hiding of the effect.
 */
#include "game/Unit/Behavior/MassSpecializationBehaviour.h"

#include "game/Unit/Behavior/UnitEffects.h"

#include <utility>

namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior {

MassSpecializationBehaviour::MassSpecializationBehaviour(
    ComponentContainer container,
    const ::Vesk::Vesk_Brimholds::Skills::MassSpecializationSkillConfig& config,
    const SkillEffectArgs& args, std::shared_ptr<UnitSystem::IAction> previous)
    : ActionWrapper(std::move(container), args.Links, std::move(previous)),
      _vfxPrefab(args.Links.EffectOf(config.Vfx())),
      _extraDamageercent(args.Value),
      _baseDamage(CurrentActionValue()) {
    UnitEffects::ShowVfx(Container(), _vfxPrefab);
}

void MassSpecializationBehaviour::Act() {
    if (_charges <= 0) {
        NormalAttack();
        return;
    }
    // A hit value of 20 and a level value of 50 deal 20 * 0.5 + 20 = 30. The charge below is spent
    // even if there is no slot to hit.
    if (const std::shared_ptr<IDamagable> slot = TargetSlot()) {
        slot->TakeDamage(_baseDamage * (_extraDamageercent * 0.01f) + _baseDamage, std::nullopt,
                         std::nullopt);
    }
    --_charges;
    if (_charges <= 0) {
        UnitEffects::HideVfx(Container(), _vfxPrefab);
    }
}

}  // namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior
