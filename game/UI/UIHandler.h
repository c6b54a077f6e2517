#pragma once
// The UI root: the registry of the scene's panels (every lookup returns the first match, HideAll
// walks it in order), lookups by identifier and by class, showing a panel alone (after hiding
// every registered panel) or on top, the lobby tab switch the bottom bar's clicks drive, the
// counter views flying rewards land on, the health-bar layer the sides draw their bars on, and
// the screen flow on the round's bus events:
//   RoundStarted: the battle screen alone, without the bottom bar;  RoundEnded: the win or lose
//   panel alone (a win that completed an era asks for the restart at once instead);
//   RoundEndRewardReached: the chest screen alone with the counters;  RoundRequestRestart: the
//   era transition when one is due, else the lobby with the bottom bar.
// The bottom bar and the counters are direct links, outside the registry.
// Showing or hiding an identifier no registered panel has logs an error naming it and changes
// nothing. Links to screens the scene lacks are skipped.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Configs/TypeTriggerUpgrade.h"
#include "game/Skills/Currency/TypeResource.h"
#include "game/UI/BasePanel.h"
#include "game/UI/Currency/CurrencyViewBase.h"
#include "game/UI/Currency/ExpViewPanel.h"
#include "game/UI/Currency/TimerRewardCurrency.h"
#include "game/UI/UIPanels.h"
#include "game/Utils/GameEvent.h"

#include <any>
#include <memory>
#include <optional>
#include <vector>

namespace Vesk {
class GlobalGameEventBus;
class HealthBarsContainer;
class Level;
class PanelSwitcher;
class SettingsButtonWidget;
namespace Utility {
class RoundDataManager;
}
}  // namespace Vesk

namespace Vesk::Brimholds::UI {

class PickUnitsPanel;

class UIHandler final : public engine::Component {
public:
    // The lobby screens the tab switch moves between; any may be missing.
    struct LobbyScreens {
        engine::Ref<BasePanel> towerPanel;
        engine::Ref<BasePanel> spellBookPanel;
        engine::Ref<BasePanel> startPanel;
        engine::Ref<BasePanel> upgradePanel;
    };

    UIHandler() = default;
    UIHandler(const UIHandler&) = delete;

    // Scene data: the registry, in lookup order, and the direct links.
    void SetPanels(std::vector<engine::Ref<BasePanel>> panels) { _panels = std::move(panels); }
    void SetHealthBarsContainer(engine::Ref<Vesk::HealthBarsContainer> healthBarsContainer) {
        _healthBarsContainer = std::move(healthBarsContainer);
    }
    void SetLobbyScreens(LobbyScreens screens) { _lobbyScreens = std::move(screens); }
    void SetSettingsButtonWidget(engine::Ref<SettingsButtonWidget> widget) {
        _settingsButtonWidget = std::move(widget);
    }
    void SetExpViewPanel(engine::Ref<ExpViewPanel> expViewPanel) {
        _expViewPanel = std::move(expViewPanel);
    }
    void SetPanelSwitcher(engine::Ref<Vesk::PanelSwitcher> panelSwitcher) {
        _panelSwitcher = std::move(panelSwitcher);
    }
    // The optional reward timers, ticked each frame when present.
    void SetRewardTimers(std::optional<TimerRewardCurrency> gems,
                         std::optional<TimerRewardCurrency> skill);
    void Construct(std::shared_ptr<GlobalGameEventBus> eventBus,
                   std::shared_ptr<Utility::RoundDataManager> roundManager);
    // Scene start, once: the bottom bar set up, every panel hidden, the unit pick given the
    // level, the lobby and the counters shown, the bus and the bar followed.
    void Init(std::shared_ptr<Level> level);

    // Queries. Panels and views are borrowed: look them up again in later frames.
    [[nodiscard]] const std::vector<engine::Ref<BasePanel>>& Panels() const { return _panels; }
    [[nodiscard]] const engine::Ref<Vesk::HealthBarsContainer>& HealthBarsContainer() const {
        return _healthBarsContainer;
    }
    // The bottom bar, or null.
    [[nodiscard]] Vesk::PanelSwitcher* PanelSwitcher() const { return _panelSwitcher.Get(); }
    // The first registered panel with the identifier, or null.
    [[nodiscard]] BasePanel* GetByPanelType(UIPanels type) const;
    // The first registered panel that is a T, or null.
    template <class T>
    [[nodiscard]] T* GetPanel() const;
    // The counters panel's first view that is a T, or null.
    template <class T>
    [[nodiscard]] T* GetView() const;
    // The wallet counter of the currency, or null when the counters panel has none.
    [[nodiscard]] CurrencyViewBase* GetDiceExpViewTarget(TypeResource typeResource) const;

    // Commands.
    // HideAll first when hideAll; then shows the panel.
    void ShowByPanelType(UIPanels type, bool hideAll);
    void HidePanelType(UIPanels type);
    void HideAll();
    // The start panel alone, the settings button, the counters refreshed, the bottom bar.
    void ShowLobby();
    // The bottom bar's tab index: shows and hides the lobby screens.
    void OnSwitchButtonClocked(int index);

    // Bus and round listeners.
    void ReceiveRoundStarted(GameEvent e, const std::any& param);
    void ReceiveRoundEnded(GameEvent e, const std::any& param);
    void ReachedRoundEndReward(GameEvent e, const std::any& param);
    void ReceiveRoundRequestRestart(GameEvent e, const std::any& param);
    void ReceiveRoundUpgradeReceived(GameEvent e, const std::any& param);
    void OnUpgradeReached(Brimholds::Data::TypeTriggerUpgrade trigger);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The panel, or null with an error logged naming the identifier.
    [[nodiscard]] BasePanel* Registered(UIPanels type, const char* action) const;
    void Subscribe();
    void Unsubscribe();
    void SetSettingsButtonActive(bool active) const;
    void SetBottomBarShown(bool shown) const;
    void ShowCounters() const;
    void HideCounters() const;

    std::vector<engine::Ref<BasePanel>> _panels;
    LobbyScreens _lobbyScreens;
    engine::Ref<Vesk::HealthBarsContainer> _healthBarsContainer;
    engine::Ref<SettingsButtonWidget> _settingsButtonWidget;
    engine::Ref<ExpViewPanel> _expViewPanel;
    engine::Ref<Vesk::PanelSwitcher> _panelSwitcher;
    engine::Ref<PickUnitsPanel> _pickUnitsPanel;
    std::optional<TimerRewardCurrency> _rewardGemsTimer;
    std::optional<TimerRewardCurrency> _rewardSkillTimer;
    std::shared_ptr<Level> _level;
    std::shared_ptr<GlobalGameEventBus> _eventBus;
    std::shared_ptr<Utility::RoundDataManager> _roundManager;
    bool _isSubscribed = false;
};

template <class T>
T* UIHandler::GetPanel() const {
    for (const engine::Ref<BasePanel>& panel : _panels) {
        if (T* match = dynamic_cast<T*>(panel.Get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* UIHandler::GetView() const {
    const ExpViewPanel* counters = _expViewPanel.Get();
    return counters != nullptr ? counters->GetView<T>() : nullptr;
}

}  // namespace Vesk::Brimholds::UI
