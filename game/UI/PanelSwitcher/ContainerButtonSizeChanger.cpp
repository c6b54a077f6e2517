/*
 * Sets the width of every live button in the row by comparing it with the clicked one, so no
 * selection is stored and each call rewrites the whole row. Calls come from Awake for the start
 * button, from ClickedEvent while enabled, or from outside through either overload.
 */
#include "game/UI/PanelSwitcher/ContainerButtonSizeChanger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Vesk {

void ContainerButtonSizeChanger::ChangeSize(const ContainedButton& btn) const {
    const engine::RectTransform* own = GetComponent<engine::RectTransform>();
    if (own == nullptr) {
        return;
    }
    // A row 1080 wide gives a unit of 1.5, so the default sizes become 270 for the clicked button
    // and 195 for the others.
    const float unit = own->Size().x / kReferenceWidth;
    for (const engine::Ref<ContainedButton>& button : _parts.buttons) {
        ContainedButton* live = button.Get();
        if (live == nullptr) {
            continue;
        }
        // The match is by address: a button outside the list leaves the whole row at the default
        // width.
        const float width = (live == &btn ? _parts.clickedSize.x : _parts.defaultSize.x) * unit;
        engine::RectTransform::Ensure(live->GetGameObject()).SetSizeDelta({width, 0.0f});
    }
}

void ContainerButtonSizeChanger::ChangeSize(const engine::Button& btn) const {
    if (const ContainedButton* contained = btn.GetComponent<ContainedButton>()) {
        ChangeSize(*contained);
    }
}

void ContainerButtonSizeChanger::Awake() {
    if (const ContainedButton* start = _parts.startButton.Get()) {
        ChangeSize(*start);
    }
}

void ContainerButtonSizeChanger::OnEnable() {
    for (const engine::Ref<ContainedButton>& button : _parts.buttons) {
        if (ContainedButton* live = button.Get()) {
            live->ClickedEvent().AddListener(this, &ContainerButtonSizeChanger::OnClicked);
        }
    }
}

void ContainerButtonSizeChanger::OnDisable() {
    for (const engine::Ref<ContainedButton>& button : _parts.buttons) {
        if (ContainedButton* live = button.Get()) {
            live->ClickedEvent().RemoveListener(this, &ContainerButtonSizeChanger::OnClicked);
        }
    }
}

}  // namespace Vesk
