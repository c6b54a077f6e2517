/*
 * Carries a bullet from its start to a fixed aim point and then recycles it. Init records the
 * flight and turns speed into a share of the path per second, Update advances that share and
 * places the object, and Arrive deals the damage and hands the bullet to the pool. A non-null
 * _damagable marks a flight in progress, so Update does nothing before Init or after Arrive.
 */
#include "game/Targeting/Bullet.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/Pool/PoolManager.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Vesk {

void Bullet::Init(std::shared_ptr<IDamagable> damagable, float damage,
                  std::function<void()> callback) {
    if (!damagable) {
        engine::Log::Error("Bullet '{}' launched without a target; back to the pool", Name());
        PoolManager::SetPool(*this);
        return;
    }
    _startPosition = GetTransform().Position();
    _damagable = std::move(damagable);
    _damage = damage;
    _callback = std::move(callback);
    _target = _damagable->GetPosition(_startPosition);
    _progress = 0.0f;
    const float distance = engine::Vec3::Distance(_startPosition, _target);
    // Speed 10 over a distance of 5 gives 2 per second, a flight of half a second. A zero distance
    // has no finite share.
    _stepScale = distance > 0.0f ? _speed / distance : std::numeric_limits<float>::infinity();

    if (const ParticleController* flash = _flashEffect.Get()) {
        const engine::Vec3 facing = _damagable->GetPosition(_target) - _startPosition;
        PoolManager::GetPool(*flash, _startPosition, engine::Quat::LookRotation(facing));
    }
    SetOutlineActive(true);
    if (engine::TrailRenderer* trail = _trailRenderer.Get()) {
        // A reused bullet still holds the trail points of its last flight, which would draw a
        // streak to the new start.
        trail->Clear();
    }
}

void Bullet::Update() {
    if (!_damagable) {
        return;
    }
    // An infinite step (start at the aim point) lands now, even on a frame of zero length.
    const float deltaTime = GetRuntime().GetTime().DeltaTime();
    // Infinity times a zero frame time would be NaN, hence the separate branch. The cap makes the
    // last step exactly 1, which the equality test for arrival relies on.
    _progress = _stepScale == std::numeric_limits<float>::infinity()
                    ? 1.0f
                    : std::min(_progress + deltaTime * _stepScale, 1.0f);

    const engine::Vec3 position = PositionAt(_progress);
    if (engine::GameObject* model = _viewModel.Get()) {
        engine::Transform& view = model->GetTransform();
        // The direction is taken from the model's old position, so this must run before the parent
        // object moves and carries the model along.
        view.SetRotation(engine::Quat::LookRotation(position - view.Position(), ViewUpHint));
    }
    GetTransform().SetPosition(position);

    if (_progress == 1.0f) {
        Arrive();
    }
}

// Points the clone at the parts in its own tree instead of the template's. The effects are shared
// pool templates and need no remapping.
void Bullet::OnCloned(const engine::CloneMap& map) {
    _viewModel = map.Remap(_viewModel);
    _outline = map.Remap(_outline);
    _trailRenderer = map.Remap(_trailRenderer);
}

engine::Vec3 Bullet::PositionAt(float progress) const {
    const engine::Vec3 line = _startPosition + progress * (_target - _startPosition);
    const float fromMiddle = progress - 0.5f;
    // The factor is 0 at both ends and 1 in the middle; at progress 0.25 it is 1 - 4 * 0.0625 =
    // 0.75 of the arch height.
    return {line.x, line.y + _archHeight * (1.0f - 4.0f * fromMiddle * fromMiddle), line.z};
}

void Bullet::Arrive() {
    // The flight ends before anything it triggers runs, so a callback may launch bullets.
    const std::shared_ptr<IDamagable> damagable = std::exchange(_damagable, nullptr);
    std::function<void()> callback = std::exchange(_callback, nullptr);
    damagable->TakeDamage(_damage, std::nullopt, std::nullopt);
    if (callback) {
        callback();
    }
    const engine::Vec3 position = GetTransform().Position();
    if (const ParticleController* hit = _hitEffect.Get()) {
        PoolManager::GetPool(*hit, position, engine::Quat::LookRotation(_startPosition - position));
    }
    SetOutlineActive(false);
    PoolManager::SetPool(*this);
}

void Bullet::SetOutlineActive(bool active) const {
    if (engine::GameObject* outline = _outline.Get()) {
        outline->SetActive(active);
    }
}

}  // namespace Vesk
