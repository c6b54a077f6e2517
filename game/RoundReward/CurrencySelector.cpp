/*
 * Picks the currencies a battle can pay by comparing the saved level with each currency's drop
 * level. Each match goes into the returned list and also into the shared
 * SelectedCurrencyController, from which RewardManager takes the types to calculate, so selection
 * has to run before rewards are prepared.
 */
#include "game/RoundReward/CurrencySelector.h"

#include "game/Configs/Upgrades/RoundRewardConfig.h"
#include "game/Data/GeneralManager.h"
#include "game/RoundReward/SelectedCurrencyController.h"
#include "game/Utility/ArgumentNullError.h"

#include <array>
#include <utility>

namespace Vesk::Vesk_Brimholds::RoundReward {

namespace {

// A type absent from this array is never chosen, whatever its drop level.
constexpr std::array kDroppable{TypeResource::Rubin, TypeResource::Emerald, TypeResource::Gold};

}  // namespace

CurrencySelector::CurrencySelector(
    std::shared_ptr<SelectedCurrencyController> selectedCurrencyController,
    std::shared_ptr<const Brimholds::Data::RoundRewardConfig> roundRewardConfig,
    std::shared_ptr<const Brimholds::Data::GeneralManager> generalManager)
    : _selectedCurrencyController(std::move(selectedCurrencyController)),
      _roundRewardConfig(std::move(roundRewardConfig)),
      _generalManager(std::move(generalManager)) {
    if (!_selectedCurrencyController) {
        throw Utility::ArgumentNullError("selectedCurrencyController");
    }
    if (!_roundRewardConfig) {
        throw Utility::ArgumentNullError("roundRewardConfig");
    }
    if (!_generalManager) {
        throw Utility::ArgumentNullError("generalManager");
    }
}

std::vector<TypeResource> CurrencySelector::Select() {
    const int level = _generalManager->GetCurrentLevel();
    std::vector<TypeResource> selected;
    for (const TypeResource type : kDroppable) {
        // The bound is inclusive: with a drop level of 3, level 3 selects the currency and level 2
        // does not.
        if (level >= _roundRewardConfig->GetDropLevel(type)) {
            selected.push_back(type);
            // The controller is not emptied here, so a repeated call adds the same types to it
            // again.
            _selectedCurrencyController->Add(type);
        }
    }
    return selected;
}

}  // namespace Vesk::Vesk_Brimholds::RoundReward
