/*
 * Lets the player choose units on a row of cards and starts the battle with them. Showing the
 * panel hands the unlocked units to the cards and refreshes the counter; after that each card
 * click runs the same check, which alone decides whether continue can be pressed. Continue gathers
 * the picks, stores them in the units manager and then restarts and starts the level. Construct
 * and Init must both have supplied their objects by then, or the click does nothing.
 */
#include "game/UI/Panels/PickUnitsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/Level/Level.h"
#include "game/UI/Panels/UnitCardPick.h"

#include <fmt/format.h>

namespace Vesk::Brimholds::UI {

void PickUnitsPanel::Construct(std::shared_ptr<UnitsManager> unitsManager,
                               std::shared_ptr<const Data::PlayerSave> playerSave,
                               std::shared_ptr<const Data::GameBalance> balance) {
    _unitsManager = std::move(unitsManager);
    _playerSave = std::move(playerSave);
    _balance = std::move(balance);
}

// Counts the selected cards afresh on each call, so no running total can drift from the cards. The
// match is exact: with 3 required, 2 or 4 selected both give a red counter and a disabled button.
// Without a balance the requirement is 0.
void PickUnitsPanel::CheckCondition() {
    int selected = 0;
    for (const engine::Ref<UnitCardPick>& card : _parts.cards) {
        selected += card && card->IsSelect() ? 1 : 0;
    }
    const int required = _balance ? _balance->RequiredQuantity() : 0;
    const bool ready = selected == required;
    if (engine::Button* button = _parts.buttonContinue.Get()) {
        button->SetInteractable(ready);
    }
    if (engine::Text* counter = _parts.counterPicks.Get()) {
        counter->SetText(fmt::format("<color=#{}>{}</color>/{}", ready ? "00ff00ff" : "ff0000ff",
                                     selected, required));
    }
}

void PickUnitsPanel::OnContinueClick() {
    if (!_unitsManager || !_level) {
        return;
    }
    UnitsManager::UnitList units;
    for (const engine::Ref<UnitCardPick>& card : _parts.cards) {
        // A card may be selected yet hold no unit; it is passed over so that no null gets into the
        // battle's list.
        if (card && card->IsSelect() && card->Unit()) {
            units.push_back(card->Unit());
        }
    }
    units.insert(units.end(), _parts.specialConfigs.begin(), _parts.specialConfigs.end());
    // The list is stored before the level restarts, so the restart and the battle start both run
    // with the new picks in place.
    _unitsManager->UpdateSelectedList(units);
    _level->Restart();
    _level->StartBattle();
}

void PickUnitsPanel::Awake() {
    BasePanel::Awake();
    if (engine::Button* button = _parts.buttonContinue.Get()) {
        button->OnClick().AddListener(this, &PickUnitsPanel::OnContinueClick);
    }
    for (const engine::Ref<UnitCardPick>& card : _parts.cards) {
        if (UnitCardPick* live = card.Get()) {
            live->OnClickCard().AddListener(this, &PickUnitsPanel::CheckCondition);
        }
    }
}

engine::Task<> PickUnitsPanel::OnShow() {
    co_await BasePanel::OnShow();
    std::size_t shown = 0;
    if (_unitsManager && _playerSave) {
        for (const std::shared_ptr<UnitConfig>& unit :
             _unitsManager->GetUnlockUnits(_playerSave->GetCurrentLevel())) {
            if (shown == _parts.cards.size()) {
                // More unlocked units than cards is logged once for each unit left over, and the
                // panel still opens with the cards it has.
                engine::Log::Error("PickUnitsPanel: no card for unit type {}", unit->Name());
                continue;
            }
            if (UnitCardPick* card = _parts.cards[shown].Get()) {
                card->SetUnit(unit);
            }
            // The slot is used up even when its card is gone, so the units after it keep their
            // places.
            ++shown;
        }
    }
    // With 5 cards and 3 units, cards 0 to 2 are switched on and 3 and 4 off. Switching on matters
    // as well, since an earlier show may have hidden a card that is now needed.
    for (std::size_t i = 0; i < _parts.cards.size(); ++i) {
        if (UnitCardPick* card = _parts.cards[i].Get()) {
            card->GetGameObject().SetActive(i < shown);
        }
    }
    CheckCondition();
}

void PickUnitsPanel::OnDestroy() {
    if (engine::Button* button = _parts.buttonContinue.Get()) {
        button->OnClick().RemoveListener(this, &PickUnitsPanel::OnContinueClick);
    }
    for (const engine::Ref<UnitCardPick>& card : _parts.cards) {
        if (UnitCardPick* live = card.Get()) {
            live->OnClickCard().RemoveListener(this, &PickUnitsPanel::CheckCondition);
        }
    }
}

}  // namespace Vesk::Brimholds::UI
