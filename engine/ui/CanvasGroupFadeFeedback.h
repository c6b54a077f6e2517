#pragma once
// Fades a canvas group's alpha from a start to an end value over the entry's duration. Both
// alphas can be set before each play (fade in: 0 to 1, fade out: 1 to 0); the start alpha is
// written as the entry starts. Restoring puts back the alpha the group had when captured.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Feedback.h"

namespace engine {

class CanvasGroupFadeFeedback final : public Feedback {
public:
    explicit CanvasGroupFadeFeedback(CanvasGroup& target) : _target(target) {}

    // Queries.
    // Null once the group is destroyed.
    [[nodiscard]] CanvasGroup* Target() const { return _target.Get(); }
    [[nodiscard]] float StartAlpha() const { return _startAlpha; }
    [[nodiscard]] float EndAlpha() const { return _endAlpha; }

    // Commands.
    CanvasGroupFadeFeedback& SetAlphas(float startAlpha, float endAlpha);

private:
    [[nodiscard]] std::unique_ptr<Feedback> Clone() const override;
    void Remap(const CloneMap& map) override;
    void CaptureInitialValues() override;
    void RestoreInitialValues() override;
    void Start(const FeedbackContext& context) override;

    Ref<CanvasGroup> _target;
    float _startAlpha = 0.0f;
    float _endAlpha = 1.0f;
    float _initialAlpha = 1.0f;
};

}  // namespace engine
