#pragma once
// Scales an object's local scale from one value to another over the entry's duration; the start
// scale is written as the entry starts. Restoring puts back the scale captured.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/Feedback.h"

namespace engine {

class ScaleFeedback final : public Feedback {
public:
    explicit ScaleFeedback(GameObject& target) : _target(target) {}

    // Queries.
    // Null once the object is destroyed.
    [[nodiscard]] GameObject* Target() const { return _target.Get(); }
    [[nodiscard]] Vec3 From() const { return _from; }
    [[nodiscard]] Vec3 To() const { return _to; }

    // Commands.
    ScaleFeedback& SetScales(Vec3 from, Vec3 to);

private:
    [[nodiscard]] std::unique_ptr<Feedback> Clone() const override;
    void Remap(const CloneMap& map) override;
    void CaptureInitialValues() override;
    void RestoreInitialValues() override;
    void Start(const FeedbackContext& context) override;

    Ref<GameObject> _target;
    Vec3 _from = Vec3::Zero();
    Vec3 _to = Vec3::One();
    Vec3 _initialScale = Vec3::One();
};

}  // namespace engine
