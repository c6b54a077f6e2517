/*
 * Plays a dropped coin's flight as one tween sequence whose completion leads to Land, which runs
 * the stored action and gives the coin back to the pool. Init can start a reused coin again, as it
 * replaces the action, the scale and the sequence.
 */
#include "game/GoldInBattle/GoldItem.h"

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/Pool/PoolManager.h"

#include <utility>

namespace Vesk {

namespace {

constexpr float kMinDirectionLength = 0.00001f;

}  // namespace

void GoldItem::Init(std::function<void()> action) {
    _action = std::move(action);
    const engine::Vec3 random = GetRuntime().GetRandom().InsideUnitSphere();
    // A sample almost at the centre has no usable direction, so it is not normalized.
    const engine::Vec3 d =
        random.Magnitude() > kMinDirectionLength ? random.Normalized() : engine::Vec3{};
    engine::Transform& transform = GetTransform();
    const engine::Vec3 p = transform.Position();
    // The last flight shrank the coin to 0, so a reused one needs its full size back.
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    _sequence.Kill();
    _sequence = GetRuntime().Tweens().CreateSequence();
    // The first hop keeps the start height; the later two follow d on all axes. From the origin
    // with d = (0.6, 0, 0.8) they land at (1.2, 0, 1.6), (1.92, 0, 2.56) and (2.28, 0, 3.04).
    _sequence
        .Append(engine::Jump(transform, {p.x + 2.0f * d.x, p.y, p.z + 2.0f * d.z}, 1.8f, 1,
                             kFirstJumpSeconds)
                    .SetEase(engine::Ease::Linear))
        .Append(engine::Jump(transform, p + d * 3.2f, 1.2f, 1, kSecondJumpSeconds)
                    .SetEase(engine::Ease::Linear))
        .Append(engine::Jump(transform, p + d * 3.8f, 0.8f, 1, kThirdJumpSeconds)
                    .SetEase(engine::Ease::Linear))
        .Append(engine::Scale(transform, 0.0f, kShrinkSeconds).SetEase(engine::Ease::Linear))
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<GoldItem>(this)] {
            if (GoldItem* coin = self.Get()) {
                coin->Land();
            }
        });
}

void GoldItem::Land() {
    // Emptied before the call, so the action runs once per flight.
    if (const std::function<void()> action = std::exchange(_action, {})) {
        action();
    }
    PoolManager::SetPool(*this);
}

void GoldItem::OnDestroy() {
    _sequence.Kill();
}

}  // namespace Vesk
