#pragma once
// Defender's shield: a Block buff on the unit, lasting the level value rounded (half to even)
// seconds and showing the config's effect, during which every hit is ignored. The buff holds
// this slot, so it ends when its time runs out or the unit dies.

#include "engine/core/Ref.h"
#include "game/Skills/SkillConfigs/VfxSkillConfig.h"
#include "game/Unit/Behavior/DamageWrapper.h"

#include <cstdint>

namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior {

class DefendersShieldBehaviour final
    : public DamageWrapper,
      public std::enable_shared_from_this<DefendersShieldBehaviour> {
public:
    using Config = ::Vesk::Vesk_Brimholds::Skills::DefendersShieldSkillConfig;

    // The behaviour with its buff added.
    [[nodiscard]] static std::shared_ptr<IDamagable> Create(ComponentContainer container,
                                                            const Config& config,
                                                            const SkillEffectArgs& args,
                                                            std::shared_ptr<IDamagable> previous);

    DefendersShieldBehaviour(ComponentContainer container, const Config& config,
                             const SkillEffectArgs& args, std::shared_ptr<IDamagable> previous);

private:
    void OnHit(float damage, const std::optional<std::string>& icon,
               const std::optional<engine::ColourGradient>& color) override;

    engine::Ref<ParticleController> _vfx;
    std::int32_t _seconds;
};

}  // namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior
