/*
 * Holds what the unit cards share: storing the unit, writing its name and working out its stars,
 * with the rest drawn by the derived card's UpdateCard.
 */
#include "game/UI/Panels/UnitCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/Panels/StarContainer.h"
#include "game/Unit/UnitConfig.h"

namespace Vesk::Brimholds::UI {

namespace {

constexpr int kLevelsPerStar = 3;

}  // namespace

void UnitCard::SetUnit(std::shared_ptr<UnitConfig> unit) {
    _unitConfig = std::move(unit);
    if (engine::Text* name = _card.nameUnit.Get(); name != nullptr && _unitConfig) {
        name->SetText(_unitConfig->Name());
    }
    // Runs after the unit is stored, because overrides read it through Unit(), and also runs for a
    // null unit.
    UpdateCard();
}

void UnitCard::Awake() {
    _rectTransform = GetComponent<engine::RectTransform>();
}

void UnitCard::SetStars() const {
    if (const StarContainer* stars = _card.starContainer.Get(); stars != nullptr && _unitConfig) {
        stars->Set(_unitConfig->Level() / kLevelsPerStar + 1);
    }
}

}  // namespace Vesk::Brimholds::UI
