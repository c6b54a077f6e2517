#pragma once
// An on/off widget: a click flips it while it is interactable and tells the listeners the new
// state. Its optional graphic (a check mark) is enabled exactly while it is on.

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    // Queries.
    [[nodiscard]] bool IsOn() const { return _isOn; }
    [[nodiscard]] UiEvent<bool>& OnValueChanged() { return _onValueChanged; }
    [[nodiscard]] Graphic* GetGraphic() const { return _graphic.Get(); }

    // Commands. Setting the current state again notifies nobody.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    void SetGraphic(Ref<Graphic> graphic);

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnCloned(const CloneMap& map) override;

private:
    void ShowState();

    bool _isOn = false;
    Ref<Graphic> _graphic;
    UiEvent<bool> _onValueChanged;
};

}  // namespace engine
