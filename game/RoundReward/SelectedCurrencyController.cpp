/*
 * Collects currencies for the battle; a repeated one is ignored, so each keeps its first place in
 * the order.
 */
#include "game/RoundReward/SelectedCurrencyController.h"

#include <algorithm>

namespace Vesk::Vesk_Brimholds::RoundReward {

void SelectedCurrencyController::Add(TypeResource type) {
    if (std::ranges::find(_selectedResourceTypes, type) == _selectedResourceTypes.end()) {
        _selectedResourceTypes.push_back(type);
    }
}

}  // namespace Vesk::Vesk_Brimholds::RoundReward
