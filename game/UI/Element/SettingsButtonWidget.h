#pragma once
// The settings button at the top of the screen: a click opens the settings panel on top of
// whatever is shown; its background shows the default picture in the lobby and the pause picture
// during a battle.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Vesk::Brimholds::UI {
class UIHandler;
}

namespace Vesk {

class SettingsButtonWidget final : public engine::Component {
public:
    SettingsButtonWidget() = default;
    SettingsButtonWidget(const SettingsButtonWidget&) = delete;

    // Scene data.
    void SetParts(engine::Ref<engine::Button> button, engine::Ref<engine::Image> back,
                  std::string defaultSprite, std::string pauseSprite);
    void SetUiHandler(engine::Ref<Brimholds::UI::UIHandler> uiHandler) {
        _uiHandler = std::move(uiHandler);
    }

    void SetDefaultSprite();
    void SetPauseSprite();
    // The button's interactable state.
    void ChangeButtonActiveState(bool isActive);

protected:
    // Binds the click and shows the default picture.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::Image> _back;
    std::string _defaultSprite;
    std::string _pauseSprite;
    engine::Ref<Brimholds::UI::UIHandler> _uiHandler;
};

}  // namespace Vesk
