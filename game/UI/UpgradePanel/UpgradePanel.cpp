/*
 * Deals the unlocked units onto a fixed set of cards each time the panel is shown, then keeps the
 * cards' purchase state fresh. Two sources lead to the same re-check in OnBuyUpgrade: a card's own
 * event and the countdown in Update. Construct must have supplied both the save and the units
 * manager before a show, or every card is hidden.
 */
#include "game/UI/UpgradePanel/UpgradePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/Data/PlayerSave.h"
#include "game/UI/Panels/UnitCardUpgrade.h"
#include "game/Unit/UnitsManager.h"

namespace Vesk {

using Brimholds::UI::UnitCardUpgrade;

void UpgradePanel::Construct(std::shared_ptr<const Brimholds::Data::PlayerSave> playerSave,
                             std::shared_ptr<const UnitsManager> unitsManager) {
    _playerSave = std::move(playerSave);
    _unitsManager = std::move(unitsManager);
}

void UpgradePanel::OnBuyUpgrade() {
    for (const engine::Ref<UnitCardUpgrade>& card : _cards) {
        // Inactive cards are left out because OnShow gave them no unit for this show.
        if (const UnitCardUpgrade* live = card.Get();
            live != nullptr && live->GetGameObject().ActiveSelf()) {
            live->CheckPurchase();
        }
    }
}

void UpgradePanel::Awake() {
    BasePanel::Awake();
    for (const engine::Ref<UnitCardUpgrade>& card : _cards) {
        if (UnitCardUpgrade* live = card.Get()) {
            live->OnBuyUpgrade().AddListener(this, &UpgradePanel::OnBuyUpgrade);
        }
    }
}

engine::Task<> UpgradePanel::OnShow() {
    co_await BasePanel::OnShow();
    std::size_t shown = 0;
    if (_unitsManager && _playerSave) {
        for (const std::shared_ptr<UnitConfig>& unit :
             _unitsManager->GetUnlockUnits(_playerSave->GetCurrentLevel())) {
            // Goes on instead of stopping, so each unit without a card is logged: five units on
            // three cards give two errors.
            if (shown == _cards.size()) {
                engine::Log::Error("UpgradePanel: no card for unit type {}", unit->Name());
                continue;
            }
            if (UnitCardUpgrade* card = _cards[shown].Get()) {
                card->SetUnit(unit);
                card->CheckPurchase();
            }
            // Counts the position even when its card is gone, so that unit is skipped and the next
            // one keeps its own place.
            ++shown;
        }
    }
    // Runs even when no unit was dealt, which clears cards left active by an earlier show.
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        if (UnitCardUpgrade* card = _cards[i].Get()) {
            card->GetGameObject().SetActive(i < shown);
        }
    }
    // The cards were just checked, so the next timed check is a full interval away.
    _cooldownUpdate = kCooldownUpdate;
}

void UpgradePanel::Update() {
    _cooldownUpdate -= static_cast<float>(GetRuntime().GetTime().DeltaTime());
    if (_cooldownUpdate < 0.0f) {
        _cooldownUpdate = kCooldownUpdate;
        OnBuyUpgrade();
    }
}

void UpgradePanel::OnDestroy() {
    for (const engine::Ref<UnitCardUpgrade>& card : _cards) {
        if (UnitCardUpgrade* live = card.Get()) {
            live->OnBuyUpgrade().RemoveListener(this, &UpgradePanel::OnBuyUpgrade);
        }
    }
}

}  // namespace Vesk
