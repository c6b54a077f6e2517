/*
 * Decides which screens are up as rounds progress and the bottom bar is tapped. Init hides the
 * panels, opens Start and subscribes; from then on the bus events, the round manager's
 * UpgradeReached and the bar's clicks switch panels, counters, settings button and bar. Panels are
 * reached by type through _panels, or directly through _lobbyScreens for the bar's tabs. Construct
 * has to supply the bus and the round manager before Init, since Subscribe does nothing without
 * both. Update drives the reward timers apart from all this.
 */
#include "game/UI/UIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/Data/RoundDataManager.h"
#include "game/Level/Level.h"
#include "game/UI/Currency/CurrencyView.h"
#include "game/UI/Element/SettingsButtonWidget.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/UI/PanelSwitcher/PanelSwitcher.h"
#include "game/UI/Panels/PickUnitsPanel.h"
#include "game/Utility/RoundResult.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <initializer_list>
#include <utility>

namespace Vesk::Brimholds::UI {

namespace {

void ShowPanel(const engine::Ref<BasePanel>& panel) {
    if (BasePanel* live = panel.Get()) {
        live->Show();
    }
}

// Takes addresses because an initializer list would otherwise copy each Ref; the Refs have to
// outlive the call, as the members of _lobbyScreens do.
void HidePanels(std::initializer_list<const engine::Ref<BasePanel>*> panels) {
    for (const engine::Ref<BasePanel>* panel : panels) {
        if (BasePanel* live = panel->Get()) {
            live->Hide();
        }
    }
}

}  // namespace

void UIHandler::SetRewardTimers(std::optional<TimerRewardCurrency> gems,
                                std::optional<TimerRewardCurrency> skill) {
    _rewardGemsTimer = std::move(gems);
    _rewardSkillTimer = std::move(skill);
}

void UIHandler::Construct(std::shared_ptr<GlobalGameEventBus> eventBus,
                          std::shared_ptr<Utility::RoundDataManager> roundManager) {
    // Has to come before the pointers are replaced, since the handlers can be removed only from
    // the bus and manager they were added to.
    Unsubscribe();
    _eventBus = std::move(eventBus);
    _roundManager = std::move(roundManager);
}

void UIHandler::Init(std::shared_ptr<Level> level) {
    _level = std::move(level);
    if (Vesk::PanelSwitcher* bar = _panelSwitcher.Get()) {
        bar->Init();
    }
    HideAll();
    // HideAll reaches only what is in _panels, so these two lobby screens are hidden through their
    // own references.
    HidePanels({&_lobbyScreens.upgradePanel, &_lobbyScreens.towerPanel});
    // With no such panel the cast of null gives null, and the Init below is skipped.
    _pickUnitsPanel = dynamic_cast<PickUnitsPanel*>(GetByPanelType(UIPanels::PickUnits));
    if (PickUnitsPanel* pick = _pickUnitsPanel.Get()) {
        pick->Init(_level);
    }
    ShowByPanelType(UIPanels::Start, true);
    Subscribe();
    if (ExpViewPanel* counters = _expViewPanel.Get()) {
        counters->InitViews();
    }
    ShowCounters();
    // No settings screen yet: the settings button stays visible but takes no taps.
    if (GetByPanelType(UIPanels::Settings) == nullptr) {
        if (SettingsButtonWidget* widget = _settingsButtonWidget.Get()) {
            widget->ChangeButtonActiveState(false);
        }
    }
}

// Gives the first live panel of the type, or null without logging; Registered is the variant that
// reports a miss.
BasePanel* UIHandler::GetByPanelType(UIPanels type) const {
    for (const engine::Ref<BasePanel>& panel : _panels) {
        if (BasePanel* live = panel.Get(); live != nullptr && live->PanelType() == type) {
            return live;
        }
    }
    return nullptr;
}

// Finds the counter that shows the given resource; null when there is no counter panel or none of
// its counters has that type.
CurrencyViewBase* UIHandler::GetDiceExpViewTarget(TypeResource typeResource) const {
    const ExpViewPanel* counters = _expViewPanel.Get();
    if (counters == nullptr) {
        return nullptr;
    }
    for (const auto& [view, type] : counters->GetExpViewTargetsWithResourceType()) {
        if (type == typeResource) {
            return view;
        }
    }
    return nullptr;
}

void UIHandler::ShowByPanelType(UIPanels type, bool hideAll) {
    // Looked up before anything is hidden, so a type with no panel leaves the current screen up
    // instead of an empty one.
    BasePanel* panel = Registered(type, "show");
    if (panel == nullptr) {
        return;
    }
    if (hideAll) {
        HideAll();
    }
    panel->Show();
}

void UIHandler::HidePanelType(UIPanels type) {
    if (BasePanel* panel = Registered(type, "hide")) {
        panel->Hide();
    }
}

void UIHandler::HideAll() {
    for (const engine::Ref<BasePanel>& panel : _panels) {
        if (BasePanel* live = panel.Get()) {
            live->Hide();
        }
    }
}

// Returns from a round to the lobby: the bottom bar was hidden when the round started and the
// settings button when it ended.
void UIHandler::ShowLobby() {
    ShowByPanelType(UIPanels::Start, true);
    SetSettingsButtonActive(true);
    if (ExpViewPanel* counters = _expViewPanel.Get()) {
        counters->UpdateInfo();
    }
    SetBottomBarShown(true);
}

// Works on the four lobby screens alone, so other registered panels keep their state. Indices 0 to
// 3 show one screen and hide the other three, 4 hides all four, and any other index changes
// nothing.
void UIHandler::OnSwitchButtonClocked(int index) {
    LobbyScreens& s = _lobbyScreens;
    switch (index) {
        case 0:
            ShowPanel(s.towerPanel);
            HidePanels({&s.upgradePanel, &s.spellBookPanel, &s.startPanel});
            break;
        case 1:
            ShowPanel(s.spellBookPanel);
            HidePanels({&s.towerPanel, &s.upgradePanel, &s.startPanel});
            break;
        case 2:
            HidePanels({&s.upgradePanel, &s.spellBookPanel, &s.towerPanel});
            ShowPanel(s.startPanel);
            break;
        case 3:
            ShowPanel(s.upgradePanel);
            HidePanels({&s.spellBookPanel, &s.towerPanel, &s.startPanel});
            break;
        case 4:
            HidePanels({&s.spellBookPanel, &s.towerPanel, &s.upgradePanel, &s.startPanel});
            break;
        default:
            break;
    }
}

void UIHandler::ReceiveRoundStarted(GameEvent, const std::any&) {
    SetBottomBarShown(false);
    HideCounters();
    // ShowByPanelType returns before hiding when no Battle panel is registered; this call clears
    // the lobby in that case too.
    HideAll();
    ShowByPanelType(UIPanels::Battle, true);
    if (SettingsButtonWidget* widget = _settingsButtonWidget.Get()) {
        widget->SetPauseSprite();
    }
}

void UIHandler::ReceiveRoundEnded(GameEvent, const std::any&) {
    HideAll();
    SetSettingsButtonActive(false);
    // The result comes from the round manager and not from the event's payload, so it has to be
    // set before RoundEnded is dispatched.
    switch (_roundManager->CurrentRound().Result) {
        case Utility::RoundResult::Lose:
            ShowByPanelType(UIPanels::Lose, true);
            break;
        case Utility::RoundResult::Win:
            // A win that leads to a new age skips the Win panel. The flag is left set, so
            // ReceiveRoundRequestRestart finds it and opens TransitionAge.
            if (_level && _level->IsActiveTransitionAge()) {
                _eventBus->DispatchEvent(GameEvent::RoundRequestRestart);
            } else {
                ShowByPanelType(UIPanels::Win, true);
            }
            break;
        // Other results open no panel; the screens and the settings button stay hidden.
        default:
            break;
    }
}

void UIHandler::ReachedRoundEndReward(GameEvent, const std::any&) {
    ShowByPanelType(UIPanels::BattleEndReward, true);
    // The counters were hidden when the round started.
    ShowCounters();
}

void UIHandler::ReceiveRoundRequestRestart(GameEvent, const std::any&) {
    if (_level && _level->IsActiveTransitionAge()) {
        // Cleared on use, so the next restart request goes to the lobby unless the flag is set
        // again.
        _level->SetIsActiveTransitionAge(false);
        ShowByPanelType(UIPanels::TransitionAge, true);
        HideCounters();
        SetSettingsButtonActive(false);
    } else {
        ShowLobby();
    }
    if (SettingsButtonWidget* widget = _settingsButtonWidget.Get()) {
        // Undoes the pause sprite set at round start, whichever branch ran above.
        widget->SetDefaultSprite();
    }
}

void UIHandler::ReceiveRoundUpgradeReceived(GameEvent, const std::any&) {
    // Brings back the button that OnUpgradeReached hid while the upgrade was pending.
    SetSettingsButtonActive(true);
}

void UIHandler::OnUpgradeReached(Brimholds::Data::TypeTriggerUpgrade) {
    SetSettingsButtonActive(false);
}

void UIHandler::Update() {
    // Unscaled time, so the reward timers keep their pace when the game's time scale is changed or
    // set to 0.
    const auto delta = static_cast<float>(GetRuntime().GetTime().UnscaledDeltaTime());
    // Goes through pointers so that the members themselves advance, not copies; a timer that was
    // not given is skipped.
    for (std::optional<TimerRewardCurrency>* timer : {&_rewardGemsTimer, &_rewardSkillTimer}) {
        if (*timer) {
            (*timer)->Update(delta);
        }
    }
}

void UIHandler::OnDestroy() {
    Unsubscribe();
}

// Wraps GetByPanelType for callers that expect the panel to exist; action is the verb put into the
// error message.
BasePanel* UIHandler::Registered(UIPanels type, const char* action) const {
    BasePanel* panel = GetByPanelType(type);
    if (panel == nullptr) {
        engine::Log::Error("UIHandler: cannot {} panel {}: no registered panel has it", action,
                           Utility::EnumText(type));
    }
    return panel;
}

void UIHandler::Subscribe() {
    // The flag keeps a repeated Init from adding each handler twice.
    if (_isSubscribed || !_eventBus || !_roundManager) {
        return;
    }
    _isSubscribed = true;
    _eventBus->SubscribeTo(GameEvent::RoundRequestRestart, this,
                           &UIHandler::ReceiveRoundRequestRestart);
    _eventBus->SubscribeTo(GameEvent::RoundStarted, this, &UIHandler::ReceiveRoundStarted);
    _eventBus->SubscribeTo(GameEvent::RoundEnded, this, &UIHandler::ReceiveRoundEnded);
    _eventBus->SubscribeTo(GameEvent::RoundEndRewardReached, this,
                           &UIHandler::ReachedRoundEndReward);
    _eventBus->SubscribeTo(GameEvent::RoundUpgradeReceived, this,
                           &UIHandler::ReceiveRoundUpgradeReceived);
    _roundManager->UpgradeReached().AddListener(this, &UIHandler::OnUpgradeReached);
    if (Vesk::PanelSwitcher* bar = _panelSwitcher.Get()) {
        bar->ButtonClicked().AddListener(this, &UIHandler::OnSwitchButtonClocked);
    }
}

void UIHandler::Unsubscribe() {
    // Lowers the flag and tests its old value in one step, so a second call, or one before any
    // Subscribe, does nothing. A raised flag also means that the bus and the manager were both
    // present, which is why they are used below without a check.
    if (!std::exchange(_isSubscribed, false)) {
        return;
    }
    _eventBus->UnsubscribeFrom(GameEvent::RoundRequestRestart, this,
                               &UIHandler::ReceiveRoundRequestRestart);
    _eventBus->UnsubscribeFrom(GameEvent::RoundStarted, this, &UIHandler::ReceiveRoundStarted);
    _eventBus->UnsubscribeFrom(GameEvent::RoundEnded, this, &UIHandler::ReceiveRoundEnded);
    _eventBus->UnsubscribeFrom(GameEvent::RoundEndRewardReached, this,
                               &UIHandler::ReachedRoundEndReward);
    _eventBus->UnsubscribeFrom(GameEvent::RoundUpgradeReceived, this,
                               &UIHandler::ReceiveRoundUpgradeReceived);
    _roundManager->UpgradeReached().RemoveListener(this, &UIHandler::OnUpgradeReached);
    // The bar is a scene object and may already be gone when this runs from OnDestroy.
    if (Vesk::PanelSwitcher* bar = _panelSwitcher.Get()) {
        bar->ButtonClicked().RemoveListener(this, &UIHandler::OnSwitchButtonClocked);
    }
}

// Switches the widget's whole object, unlike ChangeButtonActiveState in Init, which leaves it
// visible.
void UIHandler::SetSettingsButtonActive(bool active) const {
    if (SettingsButtonWidget* widget = _settingsButtonWidget.Get()) {
        widget->GetGameObject().SetActive(active);
    }
}

void UIHandler::SetBottomBarShown(bool shown) const {
    if (Vesk::PanelSwitcher* bar = _panelSwitcher.Get()) {
        if (shown) {
            bar->Show();
        } else {
            bar->Hide();
        }
    }
}

void UIHandler::ShowCounters() const {
    if (ExpViewPanel* counters = _expViewPanel.Get()) {
        counters->Show();
    }
}

void UIHandler::HideCounters() const {
    if (ExpViewPanel* counters = _expViewPanel.Get()) {
        counters->Hide();
    }
}

}  // namespace Vesk::Brimholds::UI
