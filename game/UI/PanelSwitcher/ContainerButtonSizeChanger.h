#pragma once
// Widens the clicked one of a row of buttons: against a reference row 720 units wide, the clicked
// button is _clickedSize.x wide and every other _defaultSize.x, scaled to the row's own width (the
// heights are left to the row's layout). The start button is the clicked one at creation.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/UI/PanelSwitcher/ContainedButton.h"

#include <vector>

namespace engine {
class Button;
}

namespace Vesk {

class ContainerButtonSizeChanger final : public engine::Component {
public:
    static constexpr float kReferenceWidth = 720.0f;

    struct Parts {
        std::vector<engine::Ref<ContainedButton>> buttons;
        engine::Ref<ContainedButton> startButton;
        engine::Vec2 defaultSize{130.0f, 0.0f};
        engine::Vec2 clickedSize{180.0f, 0.0f};
    };

    ContainerButtonSizeChanger() = default;
    ContainerButtonSizeChanger(const ContainerButtonSizeChanger&) = delete;

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void ChangeSize(const ContainedButton& btn) const;
    // The button's ContainedButton; nothing when it has none.
    void ChangeSize(const engine::Button& btn) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked(ContainedButton& btn) { ChangeSize(btn); }

    Parts _parts;
};

}  // namespace Vesk
