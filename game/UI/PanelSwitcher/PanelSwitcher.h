#pragma once
// The lobby's bottom bar: five tabs in SwitcherButtonType order. It starts with only the battle
// tab open and selected; a tab opens (and never locks again) once the level number (index + 1)
// reaches its unlock level of the balance, checked at Init and on every RoundRequestRestart.
// A click on a tab selects it (the selected tab is inert, except the upgrade tab, which raises
// its click again) and raises ButtonClicked with its index, on which the UI root switches the
// lobby screens. Indicators: the upgrade tab's stay off; the spell-book tab's stay off until
// skills can be bought.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/UI/BasePanel.h"
#include "game/UI/PanelSwitcher/SwitcherButtonType.h"
#include "game/Utils/GameEvent.h"

#include <any>
#include <memory>
#include <vector>

namespace engine {
class HorizontalLayoutGroup;
}
namespace Vesk::Brimholds::Data {
class GameBalance;
class PlayerSave;
}  // namespace Vesk::Brimholds::Data

namespace Vesk {

class ContainerButtonSizeChanger;
class SwitcherPanelButton;

class PanelSwitcher final : public Brimholds::UI::BasePanel {
public:
    static constexpr float kDuration = 0.1f;

    struct Parts {
        engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
        // In SwitcherButtonType order.
        std::vector<engine::Ref<SwitcherPanelButton>> panelButtons;
        engine::Ref<ContainerButtonSizeChanger> containerButtonSizeChanger;
    };

    [[nodiscard]] Brimholds::UI::UIPanels PanelType() const override {
        return Brimholds::UI::UIPanels::Switcher;
    }

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Cunstruct(std::shared_ptr<const Brimholds::Data::GameBalance> gameBalance,
                   std::shared_ptr<const Brimholds::Data::PlayerSave> playerSave);
    // Once, from the UI root's Init.
    void Init();

    // Queries.
    [[nodiscard]] engine::Event<int>& ButtonClicked() { return _buttonClicked; }
    // The first tab of the type, else the first tab; null without tabs.
    [[nodiscard]] SwitcherPanelButton* GetSwitchPanel(SwitcherButtonType type) const;
    [[nodiscard]] SwitcherPanelButton* CurrentPanelButton() const {
        return _currentPanelButton.Get();
    }
    [[nodiscard]] engine::Vec2 DefaultLayoutAnchoredPos() const {
        return _defaultLayoutAnchoredPos;
    }

    // Commands.
    // As a click on the tab, which then stays open and inert.
    void ClickButton(int index);
    void UnlockButton(int index);
    void TryOpenUpgradeButton();

protected:
    void OnDestroy() override;

private:
    void OnButtonClicked(SwitcherPanelButton& button);
    void OnRoundRequestRestart(GameEvent e, const std::any& param);
    void UpdateIndicators() const;
    [[nodiscard]] SwitcherPanelButton* ButtonAt(int index) const;
    void Unsubscribe();

    Parts _parts;
    std::shared_ptr<const Brimholds::Data::GameBalance> _balance;
    std::shared_ptr<const Brimholds::Data::PlayerSave> _playerSave;
    engine::Ref<SwitcherPanelButton> _currentPanelButton;
    float _duration = kDuration;
    engine::Vec2 _defaultLayoutAnchoredPos{};
    bool _isSubscribed = false;
    engine::Event<int> _buttonClicked;
};

}  // namespace Vesk
