/*
 * Runs a timed chain of strikes as one coroutine. Attack anchors the bolt on the player, cancels
 * the previous chain and starts a new one; Chain aims the bolt, waits, then strikes, enemy by
 * enemy. Remove ends the run by cancelling the token and pooling the object.
 */
#include "game/Visual/LightningMain.h"

#include "engine/async/Delay.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/Pool/PoolManager.h"
#include "game/Unit/Unit.h"
#include "game/Vfx/ParticleController.h"

#include <memory>
#include <optional>
#include <utility>

namespace Vesk {

LightningMain::LightningMain(float cooldownAttacking, int maxTargets,
                             engine::Ref<engine::LineBolt> lineBolt,
                             engine::Ref<ParticleController> explosionFX)
    : _cooldownAttacking(cooldownAttacking),
      _maxTargets(maxTargets),
      _lineBolt(std::move(lineBolt)),
      _explosionFX(std::move(explosionFX)) {}

LightningMain::LightningMain(const LightningMain& other)
    : Component(other),
      _cooldownAttacking(other._cooldownAttacking),
      _maxTargets(other._maxTargets),
      _lineBolt(other._lineBolt),
      _explosionFX(other._explosionFX) {}

void LightningMain::Attack(Unit& player, std::vector<engine::Ref<Unit>> enemies) {
    if (engine::LineBolt* bolt = _lineBolt.Get()) {
        bolt->SetStartObject(&player.GetGameObject());
    }
    _routines.Cancel();
    // A cancelled source stays cancelled, so the new chain needs a fresh one. The chain also ends
    // with the component's lifetime token.
    _routines = engine::CancellationTokenSource();
    Chain(std::move(enemies), _routines.Token()).WithCancellation(LifetimeToken()).Forget();
}

void LightningMain::OnDisable() {
    _routines.Cancel();
}

void LightningMain::OnDestroy() {
    _routines.Cancel();
}

// The copied Ref still names the original's bolt and must be moved to the clone's. The explosion
// is a template for the pool, so it stays.
void LightningMain::OnCloned(const engine::CloneMap& map) {
    _lineBolt = map.Remap(_lineBolt);
}

engine::Task<void> LightningMain::Chain(std::vector<engine::Ref<Unit>> enemies,
                                        engine::CancellationToken token) {
    const engine::Ref<LightningMain> self(this);
    int strikes = 0;
    for (const engine::Ref<Unit>& enemy : enemies) {
        // The shared pointer keeps the damage target valid across the wait, even if the enemy's
        // object goes meanwhile. Empty, missing or dead entries are skipped without a wait or a
        // strike.
        std::shared_ptr<IDamagable> damagable = enemy ? enemy->Damagable() : nullptr;
        if (!damagable || damagable->HealthPercentage() <= 0.0f) {
            continue;
        }
        if (engine::LineBolt* bolt = _lineBolt.Get()) {
            bolt->SetEndObject(&enemy->GetGameObject());
        }
        co_await engine::Delay(GetRuntime().Tasks(), _cooldownAttacking, engine::Clock::Scaled,
                               token);
        // The component may have been destroyed during the wait, so this check comes before any
        // member is used.
        if (!self) {
            co_return;
        }
        ++strikes;
        // The enemy is checked again, since its position can be read only while it is alive.
        if (const ParticleController* explosion = _explosionFX.Get(); explosion && enemy) {
            PoolManager::GetPool(*explosion, enemy->GetTransform().Position());
        }
        damagable->TakeDamage(kStrikeDamage, std::nullopt, std::nullopt);
        // Tested after counting: with _maxTargets at 3, the fourth strike ends the chain.
        if (strikes > _maxTargets) {
            Remove();
            co_return;
        }
    }
    Remove();
}

void LightningMain::Remove() {
    _routines.Cancel();
    PoolManager::SetPool(*this);
}

}  // namespace Vesk
