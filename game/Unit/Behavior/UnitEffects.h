#pragma once
// The few moves every skill effect on a unit is made of: where the unit stands, an effect shown
// on or hidden from the unit, a one-shot effect from the pool, a bullet fired from the pool at a
// hit receiver. Every part is reached through the bundle's checked Refs, so a unit whose parts
// are gone makes each move do nothing.

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/IDamagable.h"
#include "game/Unit/ITargetable.h"
#include "game/Unit/UnitProperties.h"

#include <functional>
#include <memory>
#include <optional>

namespace Vesk {

class ParticleController;

class UnitEffects {
public:
    UnitEffects() = delete;

    // The unit's fighting values as they stand now; all zero once its parts are gone.
    [[nodiscard]] static UnitProperties PropertiesNow(const ComponentContainer& container);
    // The origin once the unit's transform is gone.
    [[nodiscard]] static engine::Vec3 UnitPosition(const ComponentContainer& container);
    // Attached to the unit's effect holder at its origin.
    static void ShowVfx(const ComponentContainer& container,
                        const engine::Ref<ParticleController>& vfx);
    static void HideVfx(const ComponentContainer& container,
                        const engine::Ref<ParticleController>& vfx);
    // A one-shot instance at position; null without a template.
    static ParticleController* SpawnPooled(const engine::Ref<ParticleController>& vfx,
                                           engine::Vec3 position);
    // A bullet of the unit's template from the pool at its spawn point (or at from), launched
    // at slot. False, with nothing fired, for a unit without a bullet or a missing slot.
    static bool FireBullet(const ComponentContainer& container, std::shared_ptr<IDamagable> slot,
                           float damage, std::function<void()> callback = {});
    static bool FireBulletFrom(const ComponentContainer& container, engine::Vec3 from,
                               std::shared_ptr<IDamagable> slot, float damage,
                               std::function<void()> callback = {});
    // The unit's bullet spawn point; none for a unit that does not shoot.
    [[nodiscard]] static std::optional<engine::Vec3> BulletSpawnPosition(
        const ComponentContainer& container);
    // Towers are every target that is not a unit.
    [[nodiscard]] static bool IsTower(const ITargetable& target);
};

}  // namespace Vesk
