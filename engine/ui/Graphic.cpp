/*
 * Derives one graphic's bounds and drawn colour from the UI context of its object; a caller that
 * already holds the context passes it to FinalColourIn and spares the lookup.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiContext.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

ScreenRect Graphic::ScreenBounds() const {
    return UiContext::Of(GetGameObject()).geometry.ScreenBounds();
}

Colour Graphic::FinalColour() const {
    return FinalColourIn(UiContext::Of(GetGameObject()));
}

Colour Graphic::FinalColourIn(const UiContext& context) const {
    Colour colour = _colour;
    // Either the selectable itself or the group above being non-interactable dims the colour.
    // Alpha 0.8, tint alpha 0.5 and group alpha 0.5 give 0.2.
    if (const Selectable* selectable = GetComponent<Selectable>();
        selectable != nullptr && selectable->Enabled() &&
        !(selectable->Interactable() && context.group.interactable)) {
        const Colour tint = selectable->DisabledTint();
        colour = {colour.r * tint.r, colour.g * tint.g, colour.b * tint.b, colour.a * tint.a};
    }
    colour.a *= context.group.alpha;
    return colour;
}

}  // namespace engine
