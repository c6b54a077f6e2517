/*
 * Drives a canvas group's alpha with a tween, holding the group through a Ref so that its
 * destruction is noticed at each step.
 */
#include "engine/ui/CanvasGroupFadeFeedback.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

CanvasGroupFadeFeedback& CanvasGroupFadeFeedback::SetAlphas(float startAlpha, float endAlpha) {
    _startAlpha = startAlpha;
    _endAlpha = endAlpha;
    return *this;
}

std::unique_ptr<Feedback> CanvasGroupFadeFeedback::Clone() const {
    // The copy still points at the original's group until Remap redirects it.
    return std::make_unique<CanvasGroupFadeFeedback>(*this);
}

void CanvasGroupFadeFeedback::Remap(const CloneMap& map) {
    _target = map.Remap(_target);
}

void CanvasGroupFadeFeedback::CaptureInitialValues() {
    // With the group gone, the previously captured alpha stays.
    if (const CanvasGroup* group = _target.Get()) {
        _initialAlpha = group->Alpha();
    }
}

void CanvasGroupFadeFeedback::RestoreInitialValues() {
    if (CanvasGroup* group = _target.Get()) {
        group->SetAlpha(_initialAlpha);
    }
}

void CanvasGroupFadeFeedback::Start(const FeedbackContext& context) {
    CanvasGroup* group = _target.Get();
    if (group == nullptr) {
        Log::Warning("{}: its canvas group is gone; skipped", Describe("CanvasGroupFadeFeedback"));
        return;
    }
    // Written now because a new tween first advances on the next frame, which would leave the old
    // alpha showing until then.
    group->SetAlpha(_startAlpha);
    if (Timing().duration <= 0.0f) {
        group->SetAlpha(_endAlpha);
        return;
    }
    // The setter captures this Ref, not the raw pointer, since the group may be destroyed while
    // the fade runs.
    const Ref<CanvasGroup> target = _target;
    Tween fade = group->GetRuntime()
                     .Tweens()
                     .To([start = _startAlpha] { return start; },
                         [target](float alpha) {
                             if (CanvasGroup* live = target.Get()) {
                                 live->SetAlpha(alpha);
                             }
                         },
                         _endAlpha, Timing().duration)
                     .SetEase(Timing().ease)
                     .SetTarget(group->GetGameObject());
    Track(fade, context);
}

}  // namespace engine
