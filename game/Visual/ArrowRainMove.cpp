/*
 * Moves an arrow by tweening a progress value from 0 to 1 and placing it on a curve at each step.
 * Setup stores the target and calls Fly, which fixes the start and control points but reads the
 * target anew at every update, so the curve's end moves with it. Completion pools the arrow.
 */
#include "game/Visual/ArrowRainMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/Pool/PoolManager.h"

#include <utility>

namespace Vesk {

// The three weights sum to 1: t = 0 gives first and t = 1 gives target. At t = 0.5 they are 0.25,
// 0.5 and 0.25, so heights 0, 4 and 0 give 2; the curve doesn't reach the control point.
engine::Vec3 ArrowRainMove::Bezier(engine::Vec3 first, engine::Vec3 control, engine::Vec3 target,
                                   float t) {
    const float u = 1.0f - t;
    return first * (u * u) + control * (2.0f * u * t) + target * (t * t);
}

void ArrowRainMove::Setup(engine::Ref<engine::Transform> target) {
    _target = std::move(target);
    Fly();
}

// Stops the flight, so a switched-off arrow isn't moved on by an old tween.
void ArrowRainMove::OnDisable() {
    _move.Kill();
}

void ArrowRainMove::OnDestroy() {
    _move.Kill();
}

void ArrowRainMove::Fly() {
    // A second Setup in mid-flight must not leave two tweens moving the same arrow.
    _move.Kill();
    engine::Random& random = GetRuntime().GetRandom();
    const engine::Vec3 first = GetTransform().Position();
    const float offsetX = random.Range(-5.0f, 5.0f);
    const float offsetY = random.Range(1.5f, 3.0f);
    // Puts the control point 1 along z from the start, 3.5 to 5 above it and up to 5 to either
    // side, so arrows sharing a start fan out.
    const engine::Vec3 control = first + engine::Vec3{0, 0, 1} + engine::Vec3{0, 1, 0} * 2.0f +
                                 engine::Vec3{offsetX, offsetY, 0};
    const engine::Ref<ArrowRainMove> self(this);
    // The target's last known position, should it leave before the arrow lands.
    engine::Vec3 aim = _target ? _target->Position() : first;
    _move = GetRuntime()
                .Tweens()
                .To([] { return 0.0f; },
                    [self, first, control, aim](float t) mutable {
                        ArrowRainMove* arrow = self.Get();
                        if (arrow == nullptr) {
                            return;
                        }
                        if (const engine::Transform* target = arrow->_target.Get()) {
                            aim = target->Position();
                        }
                        engine::Transform& transform = arrow->GetTransform();
                        const engine::Vec3 next = Bezier(first, control, aim, t);
                        // Measured from the position before this step's move. A zero vector has no
                        // direction to look along, so the old rotation stays.
                        const engine::Vec3 look = aim - transform.Position();
                        if (look.x != 0.0f || look.y != 0.0f || look.z != 0.0f) {
                            transform.SetRotation(
                                engine::Quat::LookRotation(look, engine::Vec3{-1, 0, 0}));
                        }
                        transform.SetPosition(next);
                    },
                    1.0f, _timeSpeedMove)
                .SetLink(GetGameObject())
                .OnComplete([self] {
                    if (ArrowRainMove* arrow = self.Get()) {
                        PoolManager::SetPool(*arrow);
                    }
                });
}

}  // namespace Vesk
