/*
 * Relays the engine button's click as ClickedEvent, passing itself along; OnEnable and OnDisable
 * add and remove the same listener, so they must stay paired.
 */
#include "game/UI/PanelSwitcher/ContainedButton.h"

#include "engine/ui/Button.h"

namespace Vesk {

void ContainedButton::OnEnable() {
    if (engine::Button* button = _btn.Get()) {
        button->OnClick().AddListener(this, &ContainedButton::OnClick);
    }
}

void ContainedButton::OnDisable() {
    if (engine::Button* button = _btn.Get()) {
        button->OnClick().RemoveListener(this, &ContainedButton::OnClick);
    }
}

void ContainedButton::OnClick() {
    _clickedEvent.Invoke(*this);
}

}  // namespace Vesk
