/*
 * Gives an object a fixed tilt about x, an optional mirror and a sorting order taken from its
 * world depth. OnEnable and LateUpdate both go through Apply, which derives the order with
 * OrderForDepth and rewrites scale, order and rotation from the fields, so repeated calls are
 * harmless.
 */
#include "game/Visual/SpriteLookAt.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vesk {

SpriteLookAt::SpriteLookAt(bool isFlip, float angleAxisX, bool isRuntime, Mode mode,
                           engine::Ref<engine::SpriteRenderer> spriteRenderer)
    : _isFlip(isFlip),
      _angleAxisX(angleAxisX),
      _isRuntime(isRuntime),
      _mode(mode),
      _spriteRenderer(std::move(spriteRenderer)) {}

int SpriteLookAt::OrderForDepth(float z) {
    // At z 0 the share is 0.5 and the order 10; at z 30 it is 0.125, and 2.5 rounds to 2.
    const float share = std::clamp((40.0f - z) / 80.0f, 0.0f, 1.0f);
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(share * 20.0f));
}

void SpriteLookAt::OnEnable() {
    Apply();
}

void SpriteLookAt::LateUpdate() {
    if (_isRuntime) {
        Apply();
    }
}

void SpriteLookAt::OnCloned(const engine::CloneMap& map) {
    _spriteRenderer = map.Remap(_spriteRenderer);
}

void SpriteLookAt::Apply() {
    engine::Transform& transform = GetTransform();
    if (_isFlip) {
        const engine::Vec3 scale = transform.LocalScale();
        // The x scale is set to -1, not negated, so applying it every frame does not flip the
        // sprite back and forth.
        transform.SetLocalScale(engine::Vec3{-1.0f, scale.y, scale.z});
    }
    const int order = OrderForDepth(transform.Position().z);
    if (_mode == Mode::SpriteRenderer) {
        if (engine::SpriteRenderer* renderer = _spriteRenderer.Get()) {
            renderer->SetSortingOrder(order);
        }
    } else {
        for (engine::Renderer* renderer :
             GetGameObject().GetComponentsInChildren<engine::Renderer>(true)) {
            renderer->SetSortingOrder(order);
        }
    }
    transform.SetLocalRotation(engine::Quat::Euler(engine::Vec3{_angleAxisX, 0.0f, 0.0f}));
}

}  // namespace Vesk
