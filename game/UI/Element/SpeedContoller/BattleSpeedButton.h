#pragma once
// The battle-speed button: each press moves the speed controller to its next step; the label
// reads "Speed x<step number>" and the button shows the step's picture.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Element/SpeedContoller/BattleSpeedController.h"

#include <string>
#include <vector>

namespace Vesk {

class BattleSpeedButton final : public engine::Component {
public:
    BattleSpeedButton() = default;

    // Scene wiring: the controller, the label and one sprite id per speed step.
    void Construct(engine::Ref<BattleSpeedController> battleSpeedController,
                   engine::Ref<engine::Text> labelText, std::vector<std::string> sprites);

    // The button's handler: the next step, then the label and picture.
    void ClickButton();

protected:
    // Takes the button (and its picture) on this object and binds ClickButton.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();

    engine::Ref<BattleSpeedController> _battleSpeedController;
    engine::Ref<engine::Text> _labelText;
    std::vector<std::string> _sprites;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _image;
};

}  // namespace Vesk
