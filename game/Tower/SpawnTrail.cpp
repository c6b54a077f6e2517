/*
 * Flies a pooled trail to a target, runs the caller's callback on landing and then returns the
 * trail to its pool. Animate sets up the look and starts the jump; its completion starts Disable,
 * which waits for the fade. The same object flies again later, so each Animate sets colour,
 * gradient and tween afresh.
 */
#include "game/Tower/SpawnTrail.h"

#include "engine/async/Delay.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "game/Pool/PoolManager.h"

#include <cmath>
#include <utility>

namespace Vesk {

namespace {

// Fractions of the gradient's length between which the path alpha holds; it fades to 0 outside
// them.
constexpr float kPathStart = 0.1f;
constexpr float kPathEnd = 0.9f;

}  // namespace

// Copies settings only. The tween and gradient keys start empty, so a clone never shares a running
// jump with its template.
SpawnTrail::SpawnTrail(const SpawnTrail& other)
    : Component(other),
      _trail(other._trail),
      _duration(other._duration),
      _delayFadeTrail(other._delayFadeTrail),
      _jumpPower(other._jumpPower),
      _jumpCount(other._jumpCount),
      _offsetUnit(other._offsetUnit),
      _alphaForPath(other._alphaForPath) {}

void SpawnTrail::Animate(engine::Colour color, engine::Vec3 targetPosition,
                         std::function<void()> callback) {
    if (engine::TrailRenderer* trail = _trail.Get()) {
        trail->SetLifetime(_duration);
        CreateGradient(color, *trail);
        trail->SetColourOverride(engine::Renderer::kBaseColourProperty, color);
    }
    _tween.Kill();
    // The end point is shifted from the target: with the default offset, (2, 0, 10) becomes (2, 5,
    // 9).
    _tween =
        engine::Jump(GetTransform(), targetPosition + _offsetUnit, _jumpPower, _jumpCount,
                     _duration)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self = engine::Ref<SpawnTrail>(this), callback = std::move(callback)] {
                if (callback) {
                    callback();
                }
                // Checked after the callback, which may have destroyed the trail.
                if (SpawnTrail* trail = self.Get()) {
                    trail->Disable().Forget();
                }
            });
}

void SpawnTrail::CreateGradient(engine::Colour color, engine::TrailRenderer& trail) {
    _colorKey = {{color, 0.0f}, {color, 1.0f}};
    _alphaKey = {
        {0.0f, 0.0f}, {_alphaForPath, kPathStart}, {_alphaForPath, kPathEnd}, {0.0f, 1.0f}};
    trail.SetGradient(engine::ColourGradient(_colorKey, _alphaKey));
}

engine::Task<> SpawnTrail::Disable() {
    // Rounded down to whole milliseconds: the default 0.15 gives 150.
    const double milliseconds = std::floor(static_cast<double>(_delayFadeTrail) * 1000.0);
    co_await engine::DelayMs(GetRuntime().Tasks(), milliseconds, engine::Clock::Scaled,
                             LifetimeToken());
    PoolManager::SetPool(*this);
}

void SpawnTrail::OnCloned(const engine::CloneMap& map) {
    // Until this runs, the copied Ref still points at the template's renderer.
    _trail = map.Remap(_trail);
}

}  // namespace Vesk
