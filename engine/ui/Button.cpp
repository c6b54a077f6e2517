/*
 * Pointer clicks and calls from code share one path, gated on interactability.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (IsInteractable()) {
        _onClick.Invoke();
    }
}

void Button::OnPointerClick(const PointerEventData& event) {
    (void)event;
    Click();
}

}  // namespace engine
