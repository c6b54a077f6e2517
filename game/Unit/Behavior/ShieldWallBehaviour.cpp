/*
 * Absorbs whole hits against a counter, whatever their damage, and forwards hits once the counter
 * is spent. Create removes the health bar and then builds the object, whose constructor shows the
 * effect and keeps its particle system. From then on OnHit lowers the counter and SetBurst copies
 * it to that particle system; the hit that spends the last shield swaps the effect for a new bar.
 */
#include "game/Unit/Behavior/ShieldWallBehaviour.h"

#include "engine/render/ParticleSystem.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/Unit/Behavior/UnitEffects.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Vfx/ParticleController.h"
#include "game/Vfx/UnitVfxsContainer.h"

#include <cmath>
#include <utility>

namespace Vesk::UnitSystem {

std::shared_ptr<IDamagable> ShieldWallBehaviour::Create(ComponentContainer container,
                                                        const Config& config,
                                                        const SkillEffectArgs& args,
                                                        std::shared_ptr<IDamagable> previous) {
    // The container is moved from further down, so its Health has to be read first.
    if (HealthBarsContainer* bars = args.HealthBars.Get()) {
        bars->DestroyHealthBar(container.Health);
    }
    return std::make_shared<ShieldWallBehaviour>(std::move(container), config, args,
                                                 std::move(previous));
}

ShieldWallBehaviour::ShieldWallBehaviour(ComponentContainer container, const Config& config,
                                         const SkillEffectArgs& args,
                                         std::shared_ptr<IDamagable> previous)
    : DamageWrapper(std::move(container), args.Links, std::move(previous)),
      _vfxPrefab(args.Links.EffectOf(config.Vfx())),
      _size{Container().SizeHealthbar.x, Container().SizeHealthbar.y},
      _healthBarsContainer(args.HealthBars),
      _shieldCount(static_cast<int>(std::trunc(args.Value))) {
    UnitEffects::ShowVfx(Container(), _vfxPrefab);
    // The prefab is only the template; the burst has to be set on the instance the holder made
    // from it.
    const UnitVfxsContainer* holder = Container().UnitVfxsContainer.Get();
    const ParticleController* templ = _vfxPrefab.Get();
    ParticleController* shown =
        holder != nullptr && templ != nullptr ? holder->GetVfx(*templ).Get() : nullptr;
    if (shown == nullptr) {
        throw Utility::ArgumentNullError("Vfx is null");
    }
    _emission = engine::Ref<engine::ParticleSystem>(shown->GetComponent<engine::ParticleSystem>());
    SetBurst();
}

void ShieldWallBehaviour::OnHit(float damage, const std::optional<std::string>& icon,
                                const std::optional<engine::ColourGradient>& color) {
    if (_shieldCount <= 0) {
        Forward(damage, icon, color);
        return;
    }
    // With a value of 3.9 the count starts at 3: hits one to three are absorbed, the third also
    // bringing the bar back, and the fourth is forwarded.
    --_shieldCount;
    SetBurst();
    if (_shieldCount > 0) {
        return;
    }
    UnitEffects::HideVfx(Container(), _vfxPrefab);
    if (HealthBarsContainer* bars = _healthBarsContainer.Get()) {
        bars->SpawnHealthBar(Container().SpawnHealthbarTransform, Container().Health, _size,
                             kBarColor, false);
    }
}

void ShieldWallBehaviour::SetBurst() const {
    if (engine::ParticleSystem* emission = _emission.Get()) {
        emission->SetBurstCount(_shieldCount);
    }
}

}  // namespace Vesk::UnitSystem
