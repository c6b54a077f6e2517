/*
 * Lifts a pooled object with a tween and does the rest of its work when that tween completes. Init
 * stores the unit and starts the rise; completion fires the explosions and arrows, then pools the
 * object. Disabling or destroying it kills the tween.
 */
#include "game/Visual/ArrowRain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/Pool/PoolManager.h"
#include "game/Unit/Unit.h"
#include "game/Vfx/ParticleController.h"
#include "game/Visual/ArrowRainMove.h"

#include <utility>

namespace Vesk {

ArrowRain::ArrowRain(engine::Ref<ParticleController> explosionFX, int countArrow,
                     engine::Ref<ArrowRainMove> arrowRainMove)
    : _explosionFX(std::move(explosionFX)),
      _countArrow(countArrow),
      _arrowRainMove(std::move(arrowRainMove)) {}

ArrowRain::ArrowRain(const ArrowRain& other)
    : Component(other),
      _explosionFX(other._explosionFX),
      _countArrow(other._countArrow),
      _arrowRainMove(other._arrowRainMove) {}

// The top is fixed once from the current position, e.g. a start height of 2 gives 17, so the rise
// doesn't follow the unit. The callback holds a Ref, as the object may be gone by then.
void ArrowRain::Init(Unit& unit) {
    _unit = engine::Ref<Unit>(unit);
    engine::Transform& transform = GetTransform();
    const engine::Vec3 top = transform.Position() + engine::Vec3{0, 1, 0} * 15.0f;
    engine::Move(transform, top, 0.5f).OnComplete([self = engine::Ref<ArrowRain>(this)] {
        if (ArrowRain* rain = self.Get()) {
            rain->Explode();
            rain->Burst();
            // Pooling comes last because both calls before it read this object's position.
            PoolManager::SetPool(*rain);
        }
    });
}

void ArrowRain::OnDisable() {
    GetRuntime().Tweens().KillTweensOf(GetGameObject());
}

void ArrowRain::OnDestroy() {
    GetRuntime().Tweens().KillTweensOf(GetGameObject());
}

void ArrowRain::Explode() {
    if (const ParticleController* explosion = _explosionFX.Get()) {
        PoolManager::GetPool(*explosion, GetTransform().Position());
    }
}

// Adds its own explosion to the one Init's callback has just fired. If the unit is gone by now,
// the explosion still shows but no arrows are sent.
void ArrowRain::Burst() {
    Explode();
    const ArrowRainMove* arrowTemplate = _arrowRainMove.Get();
    Unit* unit = _unit.Get();
    if (arrowTemplate == nullptr || unit == nullptr) {
        return;
    }
    const engine::Ref<engine::Transform> target(&unit->GetTransform(),
                                                unit->GetGameObject().Handle());
    // Each arrow starts from the burst point and follows the unit's transform by itself; a count
    // of zero or less sends none.
    for (int i = 0; i < _countArrow; ++i) {
        PoolManager::GetPool(*arrowTemplate, GetTransform().Position()).Setup(target);
    }
}

}  // namespace Vesk
