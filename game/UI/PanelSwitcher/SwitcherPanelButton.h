#pragma once
// One tab of the bottom bar. Locked, it shows the lock picture in the lock tint and ignores
// Activate and Deactivate; unlocked, its small icon in the unlock tint. The selected tab has the
// selected background and its icon raised and drawn smaller with the label under it; the change
// of size and place runs linearly over the given seconds of game time, the label showing once it
// ends. A click raises ButtonClicked with this tab.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "game/UI/PanelSwitcher/SwitcherButtonType.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace Vesk {

class SwitcherPanelButton final : public engine::Component {
public:
    static constexpr engine::Vec2 kTargetPos{0.0f, -65.0f};
    static constexpr engine::Vec2 kTargetScale{90.0f, 90.0f};
    static constexpr engine::Vec2 kDefaultPos{0.0f, -87.5f};
    static constexpr engine::Vec2 kDefaultScale{112.0f, 112.0f};

    struct Sprites {
        std::string enableBack;
        std::string disableBack;
        std::string bigIcon;
        std::string smallIcon;
        std::string lock;
    };
    struct Parts {
        SwitcherButtonType type = SwitcherButtonType::Battle;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> background;
        engine::Ref<engine::Image> icon;
        std::vector<engine::Ref<engine::GameObject>> upgradeIndicators;
        engine::Ref<engine::GameObject> text;
        Sprites sprites;
        engine::Colour lockColor{0.45f, 0.47f, 0.52f, 1.0f};
        engine::Colour unlockColor = engine::Colour::White();
    };

    SwitcherPanelButton() = default;
    SwitcherPanelButton(const SwitcherPanelButton&) = delete;

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // Queries.
    [[nodiscard]] SwitcherButtonType Type() const { return _parts.type; }
    [[nodiscard]] bool IsLocked() const { return _isLocked; }
    [[nodiscard]] engine::RectTransform* UiRect() const { return _uiRect.Get(); }
    [[nodiscard]] engine::Button* Button() const { return _parts.button.Get(); }
    [[nodiscard]] engine::Event<SwitcherPanelButton&>& ButtonClicked() { return _buttonClicked; }

    // Commands.
    // Binds the click and takes the tab's rect.
    void Init();
    void Activate();
    void Deactivate();
    void Lock();
    void Unlock();
    void ChangeActiveStateUpgradeIcon(bool isActive);
    // The selected (isActive) or unselected look.
    void ChangeSize(float duration, bool isActive);
    // The same, with the tab's own size tweened to targetSize while the bar is laid out anew.
    void ChangeSize(engine::Vec2 targetSize, float duration, engine::HorizontalLayoutGroup& layout,
                    bool isActive);

protected:
    void OnDestroy() override;

private:
    void OnClick();
    void SetBackground(bool isActive) const;
    void SetLabelShown(bool shown) const;
    // The icon's move and resize toward the selected or unselected look, in a new sequence.
    engine::Sequence& StartIconSequence(float duration, bool isActive);

    Parts _parts;
    engine::Ref<engine::RectTransform> _uiRect;
    engine::Sequence _sequence;
    bool _isLocked = false;
    bool _isBound = false;
    engine::Event<SwitcherPanelButton&> _buttonClicked;
};

}  // namespace Vesk
