/*
 * Runs an endless back-and-forth scale tween between two sizes fixed in Awake, e.g. 1 and 1.5 with
 * the default multiplier.
 */
#include "game/Visual/MarkAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"

namespace Vesk {

void MarkAnimation::Awake() {
    _firstScale = GetTransform().LocalScale();
    _increaseScale = _firstScale * _increaseMultiplier;
}

void MarkAnimation::OnEnable() {
    engine::Scale(GetTransform(), _increaseScale, _timeSpeed).SetLoops(-1, engine::LoopType::Yoyo);
}

void MarkAnimation::OnDisable() {
    StopAndRestore();
}

void MarkAnimation::OnDestroy() {
    StopAndRestore();
}

// The tween is killed first, or it could overwrite the restored scale. Restoring also gives the
// next enable the same starting size.
void MarkAnimation::StopAndRestore() {
    GetRuntime().Tweens().KillTweensOf(GetGameObject());
    GetTransform().SetLocalScale(_firstScale);
}

}  // namespace Vesk
