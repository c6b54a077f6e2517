#pragma once
// Punches an object's local scale: swings it out by `punch` and back, `vibrato` times, each swing
// smaller, over the entry's duration, ending on the scale it started from. Stopping or restarting
// settles the scale back there at once, so repeated punches never drift.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/Feedback.h"

namespace engine {

class PunchScaleFeedback final : public Feedback {
public:
    explicit PunchScaleFeedback(GameObject& target) : _target(target) {}

    // Queries.
    // Null once the object is destroyed.
    [[nodiscard]] GameObject* Target() const { return _target.Get(); }
    [[nodiscard]] Vec3 Punch() const { return _punch; }
    [[nodiscard]] int Vibrato() const { return _vibrato; }
    [[nodiscard]] float Elasticity() const { return _elasticity; }

    // Commands. Elasticity (0..1) is how far swings the other way go, relative to the last one.
    PunchScaleFeedback& SetPunch(Vec3 punch, int vibrato = 10, float elasticity = 1.0f);

private:
    [[nodiscard]] std::unique_ptr<Feedback> Clone() const override;
    void Remap(const CloneMap& map) override;
    void CaptureInitialValues() override;
    void RestoreInitialValues() override;
    void Start(const FeedbackContext& context) override;
    void Stop() override;

    Ref<GameObject> _target;
    Vec3 _punch{0.2f, 0.2f, 0.2f};
    int _vibrato = 10;
    float _elasticity = 1.0f;
    Vec3 _initialScale = Vec3::One();
};

}  // namespace engine
