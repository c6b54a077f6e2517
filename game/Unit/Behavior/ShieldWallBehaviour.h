#pragma once
// Shield wall: absorbs the first hits, as many as the level value truncated, while its effect on
// the unit shows one particle per shield left. The unit's health bar is taken away when the
// shields go up; once the last shield falls the effect goes and a green bar without the value
// comes back. Later hits pass on.

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/Skills/SkillConfigs/ShieldWallSkillConfig.h"
#include "game/Unit/Behavior/DamageWrapper.h"

namespace engine {
class ParticleSystem;
}

namespace Vesk::UnitSystem {

class ShieldWallBehaviour final : public DamageWrapper {
public:
    using Config = Vesk_Brimholds::Skills::ShieldWallSkillConfig;

    // The colour of the bar that comes back.
    static constexpr engine::Colour kBarColor{0.0f, 1.0f, 0.0f, 1.0f};

    // Takes the unit's bar away, then builds the behaviour.
    [[nodiscard]] static std::shared_ptr<IDamagable> Create(ComponentContainer container,
                                                            const Config& config,
                                                            const SkillEffectArgs& args,
                                                            std::shared_ptr<IDamagable> previous);

    // Throws Utility::ArgumentNullError "Vfx is null" when the effect is not on the unit after
    // showing it (no effect holder or no template).
    ShieldWallBehaviour(ComponentContainer container, const Config& config,
                        const SkillEffectArgs& args, std::shared_ptr<IDamagable> previous);

    [[nodiscard]] int ShieldCount() const { return _shieldCount; }

private:
    void OnHit(float damage, const std::optional<std::string>& icon,
               const std::optional<engine::ColourGradient>& color) override;
    void SetBurst() const;

    engine::Ref<ParticleController> _vfxPrefab;
    engine::Vec2 _size;
    engine::Ref<HealthBarsContainer> _healthBarsContainer;
    int _shieldCount;
    engine::Ref<engine::ParticleSystem> _emission;
};

}  // namespace Vesk::UnitSystem
