/*
 * Starts one scale tween per live target on enable and keeps the handles, so that disabling can
 * kill them and the next enable begins with an empty list.
 */
#include "game/UI/Element/PopInAnimator.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Vesk {

void PopInAnimator::OnEnable() {
    for (const engine::Ref<engine::Transform>& target : _targets) {
        if (engine::Transform* live = target.Get()) {
            _tweens.push_back(engine::Scale(*live, 1.0f, kSeconds).SetEase(engine::Ease::OutBack));
        }
    }
}

void PopInAnimator::OnDisable() {
    for (engine::Tween& tween : _tweens) {
        tween.Kill();
    }
    _tweens.clear();
}

}  // namespace Vesk
