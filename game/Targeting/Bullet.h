#pragma once
// A pooled arched projectile: launched at a hit receiver, it flies at a fixed speed (world units
// per second of scaled time) to the aim point taken at launch, rising up to the arch height at
// mid-flight, and deals its damage on arrival, whatever the target did meanwhile.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/TrailRenderer.h"
#include "game/Unit/IDamagable.h"
#include "game/Vfx/ParticleController.h"

#include <functional>
#include <memory>

namespace Vesk {

class Bullet : public engine::Component {
public:
    // The up hint with which the model turns along its flight.
    static constexpr engine::Vec3 ViewUpHint{35.0f, 0.0f, 0.0f};

    Bullet() = default;
    Bullet(const Bullet& other) = default;

    // Template set-up (before the template is cloned). The model, outline and trail live in the
    // bullet's tree; the effects are pooled templates. Every part but the model may be absent.
    void SetViewModel(engine::Ref<engine::GameObject> viewModel) {
        _viewModel = std::move(viewModel);
    }
    void SetFlight(float speed, float archHeight) {
        _speed = speed;
        _archHeight = archHeight;
    }
    void SetEffects(engine::Ref<ParticleController> hitEffect,
                    engine::Ref<ParticleController> flashEffect) {
        _hitEffect = std::move(hitEffect);
        _flashEffect = std::move(flashEffect);
    }
    void SetOutline(engine::Ref<engine::GameObject> outline) { _outline = std::move(outline); }
    void SetTrail(engine::Ref<engine::TrailRenderer> trail) { _trailRenderer = std::move(trail); }

    // Queries.
    [[nodiscard]] bool IsFlying() const { return _damagable != nullptr; }
    // Flight share in [0, 1].
    [[nodiscard]] float Progress() const { return _progress; }
    // The aim point fixed at launch.
    [[nodiscard]] engine::Vec3 Target() const { return _target; }
    [[nodiscard]] float Speed() const { return _speed; }
    [[nodiscard]] float ArchHeight() const { return _archHeight; }

    // Launches a bullet already taken from the pool and placed at its start. The callback (may
    // be empty) runs once, right after the damage. Without a hit receiver the bullet is logged
    // and given back to the pool.
    void Init(std::shared_ptr<IDamagable> damagable, float damage, std::function<void()> callback);

protected:
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    [[nodiscard]] engine::Vec3 PositionAt(float progress) const;
    void Arrive();
    void SetOutlineActive(bool active) const;

    engine::Ref<engine::GameObject> _viewModel;
    float _speed = 0.0f;
    float _archHeight = 0.0f;
    engine::Ref<ParticleController> _hitEffect;
    engine::Ref<ParticleController> _flashEffect;
    engine::Ref<engine::GameObject> _outline;
    engine::Ref<engine::TrailRenderer> _trailRenderer;

    // One flight. The hit receiver is shared, so it stays sound if its unit starts a new life.
    std::shared_ptr<IDamagable> _damagable;
    engine::Vec3 _target{};
    float _damage = 0.0f;
    engine::Vec3 _startPosition{};
    // Progress per second; infinite when the start is the aim point.
    float _stepScale = 0.0f;
    float _progress = 0.0f;
    std::function<void()> _callback;
};

}  // namespace Vesk
