#pragma once
// Sits on a pooled particle effect: plays the effect each time its object is enabled and, when the
// effect has stopped by itself, gives the object back to the pool. An effect held by a unit's
// effect holder is only switched off instead, so it never reaches the pool while attached.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Vesk {

class UnitVfxsContainer;

class ParticleController : public engine::Component {
public:
    ParticleController() = default;
    // A clone finds its own particle system and starts unattached.
    ParticleController(const ParticleController& other) : Component(other) {}

    [[nodiscard]] bool IsAttached() const { return _holder.IsAlive(); }
    // The holder that keeps this effect; an empty Ref lets it return to the pool again.
    void SetHolder(engine::Ref<UnitVfxsContainer> holder) { _holder = std::move(holder); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnParticleSystemStopped();

    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<UnitVfxsContainer> _holder;
};

}  // namespace Vesk
