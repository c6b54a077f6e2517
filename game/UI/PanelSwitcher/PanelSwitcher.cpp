/*
 * Keeps one tab selected and opens locked tabs as the player's level rises. Clicks arrive from the
 * tabs in OnButtonClicked, which restores the previous tab, records the new one, resizes the row
 * and passes the index on through _buttonClicked. Cunstruct must supply the balance and the save
 * before Init, or no tab is unlocked by level there. Init also subscribes to the tabs and the
 * event bus, and OnDestroy undoes both.
 */
#include "game/UI/PanelSwitcher/PanelSwitcher.h"

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/UI/PanelSwitcher/ContainerButtonSizeChanger.h"
#include "game/UI/PanelSwitcher/SwitcherPanelButton.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <algorithm>
#include <utility>

namespace Vesk {

namespace {

// These are used as positions in panelButtons, so reordering that list or the enum breaks the tab
// lookups.
constexpr int kBattle = static_cast<int>(SwitcherButtonType::Battle);
constexpr int kUpgrade = static_cast<int>(SwitcherButtonType::Upgrade);
constexpr int kSkillBook = static_cast<int>(SwitcherButtonType::SkillBook);

}  // namespace

void PanelSwitcher::Cunstruct(std::shared_ptr<const Brimholds::Data::GameBalance> gameBalance,
                              std::shared_ptr<const Brimholds::Data::PlayerSave> playerSave) {
    _balance = std::move(gameBalance);
    _playerSave = std::move(playerSave);
}

void PanelSwitcher::Init() {
    if (const engine::HorizontalLayoutGroup* layout = _parts.layoutGroup.Get()) {
        _defaultLayoutAnchoredPos =
            engine::RectTransform::Ensure(layout->GetGameObject()).AnchoredPosition();
    }
    for (int i = 0; i < static_cast<int>(_parts.panelButtons.size()); ++i) {
        SwitcherPanelButton* button = ButtonAt(i);
        if (button == nullptr) {
            continue;
        }
        // The order matters: Init binds the click, and Deactivate must come before Lock because a
        // locked tab ignores it and would stay clickable.
        button->Init();
        if (i != kBattle) {
            button->Deactivate();
            button->Lock();
        }
    }
    if (SwitcherPanelButton* battle = ButtonAt(kBattle)) {
        // The battle tab is selected directly instead of through OnButtonClicked, so startup
        // raises no ButtonClicked event.
        _currentPanelButton = battle;
        battle->ChangeSize(_duration, true);
        battle->Deactivate();
    }
    // The flag keeps a repeated Init from adding the listeners twice, which would handle each
    // click twice.
    if (!_isSubscribed) {
        _isSubscribed = true;
        for (const engine::Ref<SwitcherPanelButton>& button : _parts.panelButtons) {
            if (SwitcherPanelButton* live = button.Get()) {
                live->ButtonClicked().AddListener(this, &PanelSwitcher::OnButtonClicked);
            }
        }
        if (GlobalGameEventBus* bus = EventBus()) {
            bus->SubscribeTo(GameEvent::RoundRequestRestart, this,
                             &PanelSwitcher::OnRoundRequestRestart);
        }
    }
    // This has to follow the loop above, which locks every tab but battle; run earlier, its
    // unlocks would be undone.
    TryOpenUpgradeButton();
    UpdateIndicators();
}

SwitcherPanelButton* PanelSwitcher::GetSwitchPanel(SwitcherButtonType type) const {
    for (const engine::Ref<SwitcherPanelButton>& button : _parts.panelButtons) {
        if (SwitcherPanelButton* live = button.Get(); live != nullptr && live->Type() == type) {
            return live;
        }
    }
    return ButtonAt(0);
}

void PanelSwitcher::ClickButton(int index) {
    SwitcherPanelButton* button = ButtonAt(index);
    if (button == nullptr) {
        return;
    }
    // Selection runs while the tab may still be locked, when Deactivate does nothing, so the
    // widget is made inert directly at the end. That also covers the upgrade tab, which
    // OnButtonClicked leaves clickable.
    OnButtonClicked(*button);
    button->Unlock();
    if (engine::Button* widget = button->Button()) {
        widget->SetInteractable(false);
    }
}

void PanelSwitcher::UnlockButton(int index) {
    if (SwitcherPanelButton* button = ButtonAt(index)) {
        // Unlock goes first, since Activate does nothing on a locked tab.
        button->Unlock();
        button->Activate();
    }
}

void PanelSwitcher::TryOpenUpgradeButton() {
    if (!_balance || !_playerSave) {
        return;
    }
    // The saved level counts from zero: a saved 2 gives number 3, which opens the tabs whose
    // unlock level is 3 or less.
    const int number = _playerSave->GetCurrentLevel() + 1;
    const std::pair<int, SwitcherButtonType> unlocks[] = {
        {_balance->OpenUpgradePanel(), SwitcherButtonType::Upgrade},
        {_balance->OpenTowerUpgradePanel(), SwitcherButtonType::Tower},
        {_balance->OpenShop(), SwitcherButtonType::Shop},
        {_balance->OpenSpellBookPanel(), SwitcherButtonType::SkillBook},
    };
    for (const auto& [level, type] : unlocks) {
        const int index = static_cast<int>(type);
        const SwitcherPanelButton* button = ButtonAt(index);
        // Testing IsLocked leaves open tabs untouched; activating them again would make the
        // selected tab clickable.
        if (number >= level && button != nullptr && button->IsLocked()) {
            UnlockButton(index);
        }
    }
}

void PanelSwitcher::OnDestroy() {
    Unsubscribe();
}

void PanelSwitcher::OnButtonClicked(SwitcherPanelButton& button) {
    UpdateIndicators();
    const auto found = std::ranges::find_if(
        _parts.panelButtons,
        [&button](const engine::Ref<SwitcherPanelButton>& b) { return b.Get() == &button; });
    if (found == _parts.panelButtons.end()) {
        // A tab that is not in the list changes no selection and raises no event.
        return;
    }
    const int index = static_cast<int>(found - _parts.panelButtons.begin());
    // The previous tab is restored before the new one is selected. When the upgrade tab is clicked
    // again both are the same tab, and this order leaves it with the selected look.
    if (SwitcherPanelButton* previous = _currentPanelButton.Get()) {
        previous->Activate();
        previous->ChangeSize(_duration, false);
    }
    _currentPanelButton = &button;
    if (const ContainerButtonSizeChanger* sizes = _parts.containerButtonSizeChanger.Get();
        sizes != nullptr && button.Button() != nullptr) {
        sizes->ChangeSize(*button.Button());
    }
    // Listeners already find the clicked tab in CurrentPanelButton, but its own selected look is
    // applied only after they return.
    _buttonClicked.Invoke(index);
    button.ChangeSize(_duration, true);
    // Deactivate also hides the indicators, so the upgrade tab, which stays clickable, needs its
    // own call for that.
    if (index != kUpgrade) {
        button.Deactivate();
    } else {
        button.ChangeActiveStateUpgradeIcon(false);
    }
}

void PanelSwitcher::OnRoundRequestRestart(GameEvent, const std::any&) {
    UpdateIndicators();
    TryOpenUpgradeButton();
}

void PanelSwitcher::UpdateIndicators() const {
    if (SwitcherPanelButton* upgrade = ButtonAt(kUpgrade)) {
        upgrade->ChangeActiveStateUpgradeIcon(false);
    }
    // No skill can be bought yet.
    if (SwitcherPanelButton* spellBook = ButtonAt(kSkillBook)) {
        spellBook->ChangeActiveStateUpgradeIcon(false);
    }
}

// An index out of range and a lost reference both give null, so callers need a single check.
SwitcherPanelButton* PanelSwitcher::ButtonAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_parts.panelButtons.size())) {
        return nullptr;
    }
    return _parts.panelButtons[static_cast<std::size_t>(index)].Get();
}

void PanelSwitcher::Unsubscribe() {
    // Reading and clearing the flag in one step makes a second call, or one without Init, do
    // nothing.
    if (!std::exchange(_isSubscribed, false)) {
        return;
    }
    for (const engine::Ref<SwitcherPanelButton>& button : _parts.panelButtons) {
        if (SwitcherPanelButton* live = button.Get()) {
            live->ButtonClicked().RemoveListener(this, &PanelSwitcher::OnButtonClicked);
        }
    }
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->UnsubscribeFrom(GameEvent::RoundRequestRestart, this,
                             &PanelSwitcher::OnRoundRequestRestart);
    }
}

}  // namespace Vesk
