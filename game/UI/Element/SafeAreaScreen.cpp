/*
 * Fits the panel's upper anchor once, in Start, and leaves it alone when the object has no
 * RectTransform.
 */
#include "game/UI/Element/SafeAreaScreen.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Vesk::Brimholds::UI {

void SafeAreaScreen::Start() {
    engine::RectTransform* panel = GetComponent<engine::RectTransform>();
    const engine::Screen& screen = GetRuntime().GetScreen();
    const engine::ScreenRect area = screen.SafeArea();
    const auto width = static_cast<float>(screen.Width());
    const auto height = static_cast<float>(screen.Height());
    const bool wholeScreen = area.x <= 0.0f && area.y <= 0.0f && area.y + area.height >= height &&
                             area.x + area.width >= width;
    if (panel == nullptr || wholeScreen) {
        return;
    }
    const engine::Vec2 anchor = panel->AnchorMax();
    // On a screen 2000 high with a safe area from y 0 to 1900, the anchor becomes 0.95 plus the
    // offset; the horizontal anchor is written back unchanged.
    panel->SetAnchorMax({anchor.x, (area.y + area.height) / height + _offset});
}

}  // namespace Vesk::Brimholds::UI
