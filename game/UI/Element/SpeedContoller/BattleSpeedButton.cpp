/*
 * Shows the battle speed controller's current step as a label and a sprite, and passes clicks on
 * to it. The step lives in the controller; each Refresh reads it again, so this button keeps no
 * copy. Construct and the enabling of the object can come in either order, as Refresh does nothing
 * until the controller and label are there.
 */
#include "game/UI/Element/SpeedContoller/BattleSpeedButton.h"

#include "engine/core/Log.h"
#include "game/Utility/ArgumentNullError.h"

#include <fmt/format.h>

#include <cstddef>
#include <utility>

namespace Vesk {

void BattleSpeedButton::Construct(engine::Ref<BattleSpeedController> battleSpeedController,
                                  engine::Ref<engine::Text> labelText,
                                  std::vector<std::string> sprites) {
    // Both checks come before the first move, so a rejected call leaves the earlier wiring intact.
    if (!battleSpeedController) {
        throw Utility::ArgumentNullError("battleSpeedController");
    }
    if (!labelText) {
        throw Utility::ArgumentNullError("labelText");
    }
    _battleSpeedController = std::move(battleSpeedController);
    _labelText = std::move(labelText);
    _sprites = std::move(sprites);
    // If the object was enabled first, OnEnable's Refresh had nothing to show, so it is repeated
    // here.
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void BattleSpeedButton::ClickButton() {
    if (!_battleSpeedController) {
        return;
    }
    _battleSpeedController->ClickSpeedUp();
    // Refresh must follow the click to read the step the controller has moved to.
    Refresh();
}

void BattleSpeedButton::Awake() {
    _button = GetComponent<engine::Button>();
    _image = GetComponent<engine::Image>();
    if (!_button) {
        engine::Log::Error("BattleSpeedButton on '{}' has no Button to listen to", Name());
        return;
    }
    _button->OnClick().AddListener(this, &BattleSpeedButton::ClickButton);
}

void BattleSpeedButton::OnEnable() {
    Refresh();
}

void BattleSpeedButton::OnDestroy() {
    if (_button) {
        _button->OnClick().RemoveListener(this, &BattleSpeedButton::ClickButton);
    }
}

void BattleSpeedButton::Refresh() {
    if (!_battleSpeedController || !_labelText) {
        return;
    }
    const int index = _battleSpeedController->IndexSpeedMultiplier();
    // Steps count from 0, so step 0 reads "Speed x1". The label is set before the sprite checks
    // and stays correct without an image.
    _labelText->SetText(fmt::format("Speed x{0}", index + 1));
    if (!_image) {
        return;
    }
    // A step without a sprite is logged and the previous picture stays.
    if (static_cast<std::size_t>(index) >= _sprites.size()) {
        engine::Log::Error("BattleSpeedButton on '{}' has no sprite for speed step {}", Name(),
                           index);
        return;
    }
    _image->SetSpriteId(_sprites[static_cast<std::size_t>(index)]);
}

}  // namespace Vesk
