/*
 * Loops a tween over the anchored position of the element on the same object. Awake finds the
 * element and records its start, OnEnable rewinds and starts the tween, and OnDisable kills it.
 * Without a RectTransform nothing runs.
 */
#include "game/Visual/Parallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace Vesk {

void Parallax::Awake() {
    _rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (const engine::RectTransform* rect = _rectTransform.Get()) {
        _startPosition = rect->AnchoredPosition();
    }
}

void Parallax::OnEnable() {
    engine::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) {
        return;
    }
    // Rewinds before the tween is made, since the tween reads its starting value from the element;
    // otherwise a second enable would drift from wherever the last one stopped.
    rect->SetAnchoredPosition(_startPosition);
    _tween.Kill();
    _tween = GetRuntime()
                 .Tweens()
                 .To(
                     [element = _rectTransform] {
                         // Both callbacks hold a Ref and do without the element once it is gone.
                         const engine::RectTransform* target = element.Get();
                         return target != nullptr ? target->AnchoredPosition() : engine::Vec2{};
                     },
                     [element = _rectTransform](engine::Vec2 position) {
                         if (engine::RectTransform* target = element.Get()) {
                             target->SetAnchoredPosition(position);
                         }
                     },
                     _targetPosition, _duration)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Restart)
                 .SetLink(GetGameObject());
}

// Leaves the element where it stopped; the rewind happens at the next enable.
void Parallax::OnDisable() {
    _tween.Kill();
}

}  // namespace Vesk
