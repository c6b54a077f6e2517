/*
 * Plays a scale punch as a tracked tween on a weakly held object, and can capture and restore that
 * object's local scale. A destroyed object makes Start warn and skip, while capture and restore
 * quietly do nothing.
 */
#include "engine/ui/PunchScaleFeedback.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

namespace engine {

PunchScaleFeedback& PunchScaleFeedback::SetPunch(Vec3 punch, int vibrato, float elasticity) {
    _punch = punch;
    _vibrato = vibrato;
    _elasticity = elasticity;
    return *this;
}

std::unique_ptr<Feedback> PunchScaleFeedback::Clone() const {
    return std::make_unique<PunchScaleFeedback>(*this);
}

void PunchScaleFeedback::Remap(const CloneMap& map) {
    // The copy made by Clone still names the source's object until this runs.
    _target = map.Remap(_target);
}

void PunchScaleFeedback::CaptureInitialValues() {
    if (const GameObject* object = _target.Get()) {
        _initialScale = object->GetTransform().LocalScale();
    }
}

void PunchScaleFeedback::RestoreInitialValues() {
    if (GameObject* object = _target.Get()) {
        object->GetTransform().SetLocalScale(_initialScale);
    }
}

void PunchScaleFeedback::Start(const FeedbackContext& context) {
    GameObject* object = _target.Get();
    if (object == nullptr) {
        Log::Warning("{}: its object is gone; skipped", Describe("PunchScaleFeedback"));
        return;
    }
    // A punch ends where it began, so with no time to play there is nothing to write, unlike a
    // move, which must still reach its end.
    if (Timing().duration <= 0.0f) {
        return;
    }
    Tween punch =
        PunchScale(object->GetTransform(), _punch, Timing().duration, _vibrato, _elasticity)
            .SetEase(Timing().ease);
    Track(punch, context);
}

void PunchScaleFeedback::Stop() {
    // A punch ends on its start scale: completing it settles the scale there.
    CompleteEffects();
}

}  // namespace engine
