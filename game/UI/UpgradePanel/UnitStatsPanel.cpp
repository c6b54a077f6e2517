/*
 * Fills a unit-stats screen from values its caller passes in and keeps the index of the unit being
 * browsed. Awake records the indicator sprites and binds the buttons, and OnDestroy unbinds them.
 * The rows, the preview and the indicators are each filled by a separate call, and none of those
 * calls reads the stored index. A back click is only passed on through an event, so closing the
 * screen is up to the listener.
 */
#include "game/UI/UpgradePanel/UnitStatsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Configs/Units/UnitStats.h"
#include "game/UI/UpgradePanel/UnitStatViewer.h"
#include "game/Unit/RawUnitView.h"

#include <algorithm>

namespace Vesk {

// Crit and CritChance land in the default case, so such a row shows 0.0 with no upgrade mark.
std::pair<float, float> UnitStatsPanel::GetStats(UnitStatType type,
                                                 const Brimholds::Data::UnitStats& stats,
                                                 const Brimholds::Data::UnitStats& diff) {
    switch (type) {
        case UnitStatType::Health:
            return {stats.Health, diff.Health};
        case UnitStatType::Damage:
            return {stats.Damage, diff.Damage};
        case UnitStatType::Armor:
            return {stats.Armor, diff.Armor};
        case UnitStatType::MoveSpeed:
            return {stats.MoveSpeed, diff.MoveSpeed};
        default:
            return {0.0f, 0.0f};
    }
}

// The index is stored before the base class shows the panel and is not clamped here, so the caller
// must pass one from 0 to 2. The base call is qualified because this overload hides the base name.
void UnitStatsPanel::Show(int, int currentUnitIndex) {
    _currentUnitIndex = currentUnitIndex;
    BasePanel::Show();
}

void UnitStatsPanel::SetStatViewers(const Brimholds::Data::UnitStats& stats,
                                    const Brimholds::Data::UnitStats& diff) const {
    for (const engine::Ref<UnitStatViewer>& viewer : _parts.unitStatViewers) {
        if (const UnitStatViewer* live = viewer.Get()) {
            // Each row picks its own stat by its type, so the order of the viewers does not
            // matter.
            const auto [value, change] = GetStats(live->Type(), stats, diff);
            live->Show(value, change);
        }
    }
}

void UnitStatsPanel::ShowRawUnit(int diceId, int unitIndex, int evolLevel) const {
    if (const RawUnitView* view = _parts.rawUnitView.Get()) {
        view->Show(diceId, unitIndex, evolLevel);
    }
}

// With counter 3 and index 1, the first three indicators are active and the second alone gets its
// own sprite back.
void UnitStatsPanel::ShowCurrentIndicator(int counter, int index) const {
    for (std::size_t i = 0; i < _parts.diceIndicators.size(); ++i) {
        engine::Image* indicator = _parts.diceIndicators[i].Get();
        if (indicator == nullptr) {
            continue;
        }
        const int at = static_cast<int>(i);
        indicator->GetGameObject().SetActive(at < counter);
        // The size test covers a call made before Awake has recorded the sprites; the plain sprite
        // is used then.
        indicator->SetSpriteId(at == index && i < _activeIndicatorSprites.size()
                                   ? _activeIndicatorSprites[i]
                                   : _parts.notActiveIndicatorSprite);
    }
}

void UnitStatsPanel::Awake() {
    BasePanel::Awake();
    for (const engine::Ref<engine::Image>& indicator : _parts.diceIndicators) {
        // A missing indicator still adds an empty entry, which keeps both lists on the same index.
        // Recording must happen before ShowCurrentIndicator overwrites the sprites.
        _activeIndicatorSprites.push_back(indicator ? indicator->SpriteId() : std::string());
    }
    if (engine::Button* prev = _parts.prevUnitButton.Get()) {
        prev->OnClick().AddListener(this, &UnitStatsPanel::OnPrevClicked);
    }
    if (engine::Button* next = _parts.nextUnitButton.Get()) {
        next->OnClick().AddListener(this, &UnitStatsPanel::OnNextClicked);
    }
    for (const engine::Ref<engine::Button>& back : _parts.backButtons) {
        if (engine::Button* live = back.Get()) {
            live->OnClick().AddListener(this, &UnitStatsPanel::OnBackClicked);
        }
    }
}

// Mirrors the bindings in Awake, so no button keeps a listener to a destroyed panel.
void UnitStatsPanel::OnDestroy() {
    if (engine::Button* prev = _parts.prevUnitButton.Get()) {
        prev->OnClick().RemoveListener(this, &UnitStatsPanel::OnPrevClicked);
    }
    if (engine::Button* next = _parts.nextUnitButton.Get()) {
        next->OnClick().RemoveListener(this, &UnitStatsPanel::OnNextClicked);
    }
    for (const engine::Ref<engine::Button>& back : _parts.backButtons) {
        if (engine::Button* live = back.Get()) {
            live->OnClick().RemoveListener(this, &UnitStatsPanel::OnBackClicked);
        }
    }
}

void UnitStatsPanel::OnPrevClicked() {
    // Stops at the first position instead of wrapping: 2 goes to 1, then 0, then stays 0.
    _currentUnitIndex = std::max(0, _currentUnitIndex - 1);
}

void UnitStatsPanel::OnNextClicked() {
    // With three positions the last index is 2, and a further click leaves it there.
    _currentUnitIndex = std::min(_maxUnitCountOnDice - 1, _currentUnitIndex + 1);
}

void UnitStatsPanel::OnBackClicked() {
    _backButtonClicked.Invoke();
}

}  // namespace Vesk
