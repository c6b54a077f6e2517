#pragma once
// Fits its RectTransform to the screen's safe area: anchors at the safe area's edges as fractions
// of the screen, no offsets. Its parent rect should cover the screen (a root canvas). The safe
// area is read with y measured from the screen's bottom edge. Applied in every layout pass.

#include "engine/core/Component.h"

namespace engine {

class SafeAreaFitter final : public Component {
public:
    void Apply();
};

}  // namespace engine
