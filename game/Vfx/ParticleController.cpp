/*
 * Ties a particle system's play and stop to its object's active state. Awake subscribes to the
 * stop event, OnEnable plays, and the stop handler either switches the object off or pools it.
 */
#include "game/Vfx/ParticleController.h"

#include "engine/core/GameObject.h"
#include "game/Pool/PoolManager.h"
#include "game/Vfx/UnitVfxsContainer.h"

namespace Vesk {

void ParticleController::Awake() {
    _particleSystem = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
    if (engine::ParticleSystem* system = _particleSystem.Get()) {
        system->SetStopAction(engine::ParticleStopAction::Callback);
        system->onStopped.AddListener(this, &ParticleController::OnParticleSystemStopped);
    }
}

void ParticleController::OnEnable() {
    if (engine::ParticleSystem* system = _particleSystem.Get()) {
        system->Play();
    }
}

// The listener is registered with a raw pointer to this component, so it must be removed before
// the component goes.
void ParticleController::OnDestroy() {
    if (engine::ParticleSystem* system = _particleSystem.Get()) {
        system->onStopped.RemoveListener(this, &ParticleController::OnParticleSystemStopped);
    }
}

// The holder is looked up when the effect stops, so one set after the start of play still counts.
void ParticleController::OnParticleSystemStopped() {
    if (IsAttached()) {
        GetGameObject().SetActive(false);
        return;
    }
    PoolManager::SetPool(*this);
}

}  // namespace Vesk
