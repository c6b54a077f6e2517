/*
 * Forwards the click of the button on the same object as an event that carries this card. Awake
 * adds the listener, and OnDestroy removes it if the button still exists.
 */
#include "game/UI/Element/CardPackButton.h"

#include "engine/ui/Button.h"

namespace Vesk {

void CardPackButton::Awake() {
    _button = GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) {
        button->OnClick().AddListener(this, &CardPackButton::OnClick);
    }
}

void CardPackButton::OnDestroy() {
    if (engine::Button* button = _button.Get()) {
        button->OnClick().RemoveListener(this, &CardPackButton::OnClick);
    }
}

void CardPackButton::OnClick() {
    if (_buttonClicked.ListenerCount() > 0) {
        _buttonClicked.Invoke(*this);
    }
}

}  // namespace Vesk
