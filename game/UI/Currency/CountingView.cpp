/*
 * Holds a counter's number and scales the whole view in and out. Showing and hiding use the same
 * inherited tween as the icon pulse, so starting one of these animations stops the one before it.
 */
#include "game/UI/Currency/CountingView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace Vesk {

void CountingView::SetParts(engine::Ref<engine::Image> presentIcon,
                            engine::Ref<engine::Text> expCountText, float duration) {
    _presentIcon = std::move(presentIcon);
    _expCountText = std::move(expCountText);
    _duration = duration;
}

engine::RectTransform* CountingView::IconTransform() const {
    const engine::Image* icon = _presentIcon.Get();
    return icon != nullptr ? icon->GetRectTransform() : nullptr;
}

void CountingView::OnShow() {
    _tween.Kill();
    GetTransform().SetLocalScale(engine::Vec3::Zero());
    // A view that does not show at this level keeps the zero scale just set: its object is active
    // but nothing can be seen.
    if (!ShowsAtCurrentLevel()) {
        return;
    }
    _tween = engine::Scale(GetTransform(), 1.0f, _duration)
                 .SetEase(engine::Ease::OutBack)
                 .SetUpdate(engine::Clock::Unscaled);
}

void CountingView::Hide() {
    _tween.Kill();
    // The exit starts from full size, even when it cuts an entrance short.
    GetTransform().SetLocalScale(engine::Vec3::One());
    // The completion handler captures a Ref and not this, since the object may be destroyed before
    // the tween ends.
    const engine::Ref<engine::GameObject> object(GetGameObject());
    _tween = engine::Scale(GetTransform(), 0.0f, _duration)
                 .SetEase(engine::Ease::InBack)
                 .OnComplete([object] {
                     if (engine::GameObject* live = object.Get()) {
                         live->SetActive(false);
                     }
                 });
}

void CountingView::SetCount(std::int32_t count) {
    // The number is kept even without a text, so Count stays right for sums based on it.
    _expCount = count;
    if (engine::Text* text = _expCountText.Get()) {
        text->SetText(std::to_string(count));
    }
}

}  // namespace Vesk
