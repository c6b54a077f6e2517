#pragma once
// Poison mastery: instead of the normal attack the unit's bullet carries its current hit value,
// and on arrival poisons the target then remembered for the level value rounded (half to even)
// seconds, each second a share (PercentDamage) of the unit's hit value at arrival, shown with the
// poison's icon and colours.

#include "engine/core/Ref.h"
#include "engine/render/ColourGradient.h"
#include "game/Skills/SkillConfigs/PoisonMasterySkillConfig.h"
#include "game/Unit/Behavior/ActionWrapper.h"

#include <cstdint>
#include <string>

namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior {

class PoisonMasteryBehaviour final : public ActionWrapper {
public:
    PoisonMasteryBehaviour(ComponentContainer container,
                           const Skills::PoisonMasterySkillConfig& config,
                           const SkillEffectArgs& args,
                           std::shared_ptr<UnitSystem::IAction> previous);

    [[nodiscard]] std::int32_t Seconds() const { return _seconds; }

private:
    void Act() override;
    // The bullet has landed.
    void Poison() const;

    std::string _hitClip;
    float _percentDamage;
    std::int32_t _seconds;
    engine::Ref<ParticleController> _vfx;
    std::string _icon;
    engine::ColourGradient _color;
};

}  // namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior
