#pragma once
// Sniper focus: on a roll of the level value (never against a tower) the unit marks its target
// with the effect above its effect holder and fires a bullet carrying the target's whole current
// health. Otherwise the normal attack.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Skills/SkillConfigs/VfxClipSkillConfig.h"
#include "game/Unit/Behavior/ActionWrapper.h"

#include <string>

namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior {

class SniperFocusBehaviour final : public ActionWrapper {
public:
    // Where the mark appears over the effect holder.
    static constexpr engine::Vec3 kMarkOffset{0.0f, 4.5f, 0.0f};

    SniperFocusBehaviour(ComponentContainer container, const Skills::SniperFocusSkillConfig& config,
                         const SkillEffectArgs& args,
                         std::shared_ptr<UnitSystem::IAction> previous);

private:
    void Act() override;

    std::string _hitClip;
    engine::Ref<ParticleController> _vfx;
    float _chance;
    engine::Ref<engine::Transform> _containerVfx;
};

}  // namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior
