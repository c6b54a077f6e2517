#pragma once
// Sizes its own rect to the preferred size of the layout group on the same object, per axis, in
// the layout pass (after the group has measured its children). Without an enabled layout group on
// its object it leaves the rect alone: the UI has no text or sprite metrics to measure by.

#include "engine/core/Component.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter final : public Component {
public:
    // Queries.
    [[nodiscard]] FitMode HorizontalFit() const { return _horizontalFit; }
    [[nodiscard]] FitMode VerticalFit() const { return _verticalFit; }

    // Commands.
    void SetHorizontalFit(FitMode mode) { _horizontalFit = mode; }
    void SetVerticalFit(FitMode mode) { _verticalFit = mode; }
    // The layout pass: applies the fit on one axis (0: x, 1: y).
    void Fit(int axis);

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
