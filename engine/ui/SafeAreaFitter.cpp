/*
 * Converts the safe area from pixels to anchor fractions of the screen, then clears the rect's own
 * offsets.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeAreaFitter::Apply() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Screen& screen = GetRuntime().GetScreen();
    const ScreenRect safe = screen.SafeArea();
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    // On a screen 1000 wide, a safe area at x 50 and 900 wide gives anchors 0.05 and 0.95.
    rect->SetAnchors({safe.x / width, safe.y / height},
                     {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
    rect->SetAnchoredPosition({});
    rect->SetSizeDelta({});
}

}  // namespace engine
