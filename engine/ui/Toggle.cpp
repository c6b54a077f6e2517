/*
 * Holds one on/off state and keeps its graphic in step with it. SetIsOnWithoutNotify stores the
 * flag and calls ShowState; SetIsOn goes through it first and then invokes the listeners, so they
 * find the graphic already updated.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/CloneMap.h"

namespace engine {

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) {
        return;
    }
    SetIsOnWithoutNotify(isOn);
    _onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    ShowState();
}

void Toggle::SetGraphic(Ref<Graphic> graphic) {
    _graphic = std::move(graphic);
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData& event) {
    (void)event;
    if (IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

void Toggle::OnCloned(const CloneMap& map) {
    _graphic = map.Remap(_graphic);
}

void Toggle::ShowState() {
    if (Graphic* graphic = _graphic.Get()) {
        graphic->SetEnabled(_isOn);
    }
}

}  // namespace engine
