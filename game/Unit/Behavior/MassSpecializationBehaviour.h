#pragma once
// Mass specialization: one charge, its effect shown on the unit until it is spent. The first hit
// in reach deals the unit's hit value at build plus the level value's percent of it to the target
// at once, in place of the normal attack; every later hit is the normal attack.

#include "engine/core/Ref.h"
#include "game/Skills/SkillConfigs/VfxSkillConfig.h"
#include "game/Unit/Behavior/ActionWrapper.h"

namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior {

class MassSpecializationBehaviour final : public ActionWrapper {
public:
    MassSpecializationBehaviour(
        ComponentContainer container,
        const ::Vesk::Vesk_Brimholds::Skills::MassSpecializationSkillConfig& config,
        const SkillEffectArgs& args, std::shared_ptr<UnitSystem::IAction> previous);

    [[nodiscard]] int Charges() const { return _charges; }

private:
    void Act() override;

    engine::Ref<ParticleController> _vfxPrefab;
    float _extraDamageercent;
    float _baseDamage;
    int _charges = 1;
};

}  // namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior
