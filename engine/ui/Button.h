#pragma once
// A pressable widget: a click (press and release over it without a drag) invokes its listeners
// while it is active and interactable; otherwise the click is swallowed. Its graphics still stop
// the click from reaching anything beneath.

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    // Queries and commands.
    [[nodiscard]] UiEvent<>& OnClick() { return _onClick; }
    // Acts as a player's click: invokes the listeners when the button is interactable.
    void Click();

    void OnPointerClick(const PointerEventData& event) override;

private:
    UiEvent<> _onClick;
};

}  // namespace engine
