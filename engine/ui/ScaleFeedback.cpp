/*
 * Writes the start scale at once, then hands a tween to the base class through Track to carry the
 * object to the end scale. The target is held as a Ref and looked up before each use, so a
 * destroyed object is skipped. Capture has to come before Start, which overwrites the scale that
 * restoring needs.
 */
#include "engine/ui/ScaleFeedback.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

ScaleFeedback& ScaleFeedback::SetScales(Vec3 from, Vec3 to) {
    _from = from;
    _to = to;
    return *this;
}

std::unique_ptr<Feedback> ScaleFeedback::Clone() const {
    return std::make_unique<ScaleFeedback>(*this);
}

// A clone starts with the original's target; this swaps in the counterpart given by the map.
void ScaleFeedback::Remap(const CloneMap& map) {
    _target = map.Remap(_target);
}

void ScaleFeedback::CaptureInitialValues() {
    if (const GameObject* object = _target.Get()) {
        _initialScale = object->GetTransform().LocalScale();
    }
}

// Without an earlier capture this writes the default scale of one.
void ScaleFeedback::RestoreInitialValues() {
    if (GameObject* object = _target.Get()) {
        object->GetTransform().SetLocalScale(_initialScale);
    }
}

void ScaleFeedback::Start(const FeedbackContext& context) {
    GameObject* object = _target.Get();
    if (object == nullptr) {
        Log::Warning("{}: its object is gone; skipped", Describe("ScaleFeedback"));
        return;
    }
    object->GetTransform().SetLocalScale(_from);
    // With no time to run, the end scale is written directly and nothing is tracked.
    if (Timing().duration <= 0.0f) {
        object->GetTransform().SetLocalScale(_to);
        return;
    }
    // The setter captures this copy, not the feedback or a raw pointer, so it depends on neither
    // staying alive.
    const Ref<GameObject> target = _target;
    Tween scale = object->GetRuntime()
                      .Tweens()
                      .To([from = _from] { return from; },
                          [target](Vec3 value) {
                              if (GameObject* live = target.Get()) {
                                  live->GetTransform().SetLocalScale(value);
                              }
                          },
                          _to, Timing().duration)
                      .SetEase(Timing().ease)
                      .SetTarget(*object);
    Track(scale, context);
}

}  // namespace engine
