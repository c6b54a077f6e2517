/*
 * Connects a button's click to the UI handler and swaps the background between two stored sprite
 * ids. SetParts has to run before Awake, which binds the button and shows the default sprite from
 * what is stored at that moment. The handler is read only on a click, so it can be set later;
 * until then clicks do nothing.
 */
#include "game/UI/Element/SettingsButtonWidget.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/UI/UIHandler.h"

#include <utility>

namespace Vesk {

void SettingsButtonWidget::SetParts(engine::Ref<engine::Button> button,
                                    engine::Ref<engine::Image> back, std::string defaultSprite,
                                    std::string pauseSprite) {
    _btn = std::move(button);
    _back = std::move(back);
    _defaultSprite = std::move(defaultSprite);
    _pauseSprite = std::move(pauseSprite);
}

void SettingsButtonWidget::SetDefaultSprite() {
    if (engine::Image* back = _back.Get()) {
        back->SetSpriteId(_defaultSprite);
    }
}

void SettingsButtonWidget::SetPauseSprite() {
    if (engine::Image* back = _back.Get()) {
        back->SetSpriteId(_pauseSprite);
    }
}

// Only the button's response to input changes; the background sprite stays as it was.
void SettingsButtonWidget::ChangeButtonActiveState(bool isActive) {
    if (engine::Button* button = _btn.Get()) {
        button->SetInteractable(isActive);
    }
}

void SettingsButtonWidget::Awake() {
    if (engine::Button* button = _btn.Get()) {
        button->OnClick().AddListener(this, &SettingsButtonWidget::OnClick);
    }
    SetDefaultSprite();
}

void SettingsButtonWidget::OnDestroy() {
    // The reference is checked because the button may already be gone when this widget is
    // destroyed.
    if (engine::Button* button = _btn.Get()) {
        button->OnClick().RemoveAllListeners();
    }
}

void SettingsButtonWidget::OnClick() {
    if (Brimholds::UI::UIHandler* handler = _uiHandler.Get()) {
        handler->ShowByPanelType(Brimholds::UI::UIPanels::Settings, false);
    }
}

}  // namespace Vesk
