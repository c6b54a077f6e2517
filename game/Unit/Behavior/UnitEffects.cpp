/*
 * Gives skill effects null-checked access to a unit's parts, so callers need not test each Ref
 * themselves. Lasting effects go through the unit's holder, while one-shot effects and bullets are
 * drawn from the pool. FireBullet finds the spawn point and hands over to FireBulletFrom, which
 * launches the bullet at the damage slot.
 */
#include "game/Unit/Behavior/UnitEffects.h"

#include "game/Pool/PoolManager.h"
#include "game/Targeting/Bullet.h"
#include "game/Unit/Unit.h"
#include "game/Vfx/ParticleController.h"
#include "game/Vfx/UnitVfxsContainer.h"

#include <string>
#include <utility>

namespace Vesk {

// Returns a copy, so a caller that keeps it does not see later changes.
UnitProperties UnitEffects::PropertiesNow(const ComponentContainer& container) {
    const UnitProperties* properties = container.Properties.Get();
    return properties != nullptr ? *properties : UnitProperties(std::string());
}

engine::Vec3 UnitEffects::UnitPosition(const ComponentContainer& container) {
    const engine::Transform* transform = container.TransformUnit.Get();
    return transform != nullptr ? transform->Position() : engine::Vec3{};
}

void UnitEffects::ShowVfx(const ComponentContainer& container,
                          const engine::Ref<ParticleController>& vfx) {
    UnitVfxsContainer* holder = container.UnitVfxsContainer.Get();
    const ParticleController* templ = vfx.Get();
    if (holder != nullptr && templ != nullptr) {
        holder->SpawnVfx(*templ, engine::Vec3{});
    }
}

// The holder is addressed by template, so pass the same one that was given to ShowVfx.
void UnitEffects::HideVfx(const ComponentContainer& container,
                          const engine::Ref<ParticleController>& vfx) {
    UnitVfxsContainer* holder = container.UnitVfxsContainer.Get();
    const ParticleController* templ = vfx.Get();
    if (holder != nullptr && templ != nullptr) {
        holder->DeactivateVfx(*templ);
    }
}

ParticleController* UnitEffects::SpawnPooled(const engine::Ref<ParticleController>& vfx,
                                             engine::Vec3 position) {
    const ParticleController* templ = vfx.Get();
    return templ != nullptr ? &PoolManager::GetPool(*templ, position) : nullptr;
}

bool UnitEffects::FireBullet(const ComponentContainer& container, std::shared_ptr<IDamagable> slot,
                             float damage, std::function<void()> callback) {
    const std::optional<engine::Vec3> spawn = BulletSpawnPosition(container);
    // Without a spawn point the && stops here: false is returned and the callback is dropped
    // uncalled.
    return spawn && FireBulletFrom(container, *spawn, std::move(slot), damage, std::move(callback));
}

bool UnitEffects::FireBulletFrom(const ComponentContainer& container, engine::Vec3 from,
                                 std::shared_ptr<IDamagable> slot, float damage,
                                 std::function<void()> callback) {
    const Bullet* templ = container.BulletPrefab.Get();
    // Tested before the pool is touched, so a refused shot takes no bullet out of it.
    if (templ == nullptr || !slot) {
        return false;
    }
    Bullet& bullet = PoolManager::GetPool(*templ, from);
    bullet.Init(std::move(slot), damage, std::move(callback));
    return true;
}

std::optional<engine::Vec3> UnitEffects::BulletSpawnPosition(const ComponentContainer& container) {
    const engine::Transform* spawn = container.BulletSpawn.Get();
    // Both parts are required, so a returned position also means that a bullet template exists.
    if (spawn == nullptr || !container.BulletPrefab) {
        return std::nullopt;
    }
    return spawn->Position();
}

// Decided by type: MeleeUnit, RangeUnit and SupportUnit derive from Unit, so the cast succeeds for
// them; a target outside that hierarchy counts as a tower.
bool UnitEffects::IsTower(const ITargetable& target) {
    return dynamic_cast<const Unit*>(&target) == nullptr;
}

}  // namespace Vesk
