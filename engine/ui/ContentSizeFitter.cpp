/*
 * Sizes a rect along one axis to the preferred size reported by the layout group on the same
 * object.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    if ((axis == 0 ? _horizontalFit : _verticalFit) != FitMode::PreferredSize) {
        return;
    }
    const LayoutGroup* group = GetComponent<LayoutGroup>();
    RectTransform* rect = GetComponent<RectTransform>();
    // A disabled group counts as missing, and the rect keeps its size.
    if (group == nullptr || !group->Enabled() || rect == nullptr) {
        return;
    }
    rect->SetSizeWithCurrentAnchors(axis, group->PreferredSize(axis));
}

}  // namespace engine
