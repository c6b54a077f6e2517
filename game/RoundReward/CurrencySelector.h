#pragma once
// Chooses the currencies a battle may pay from the player's saved level: Rubin, then Emerald,
// then Gold, each from its drop level on. No other currency is paid at the end of a battle.

#include "game/Skills/Currency/TypeResource.h"

#include <memory>
#include <vector>

namespace Vesk::Brimholds::Data {
class GeneralManager;
class RoundRewardConfig;
}  // namespace Vesk::Brimholds::Data

namespace Vesk::Vesk_Brimholds::RoundReward {

class SelectedCurrencyController;

class CurrencySelector {
public:
    // Throws ArgumentNullError naming the first missing one ("selectedCurrencyController",
    // "roundRewardConfig", "generalManager").
    CurrencySelector(std::shared_ptr<SelectedCurrencyController> selectedCurrencyController,
                     std::shared_ptr<const Brimholds::Data::RoundRewardConfig> roundRewardConfig,
                     std::shared_ptr<const Brimholds::Data::GeneralManager> generalManager);

    // Adds the chosen currencies to the selected list and returns them in choice order.
    std::vector<TypeResource> Select();

private:
    std::shared_ptr<SelectedCurrencyController> _selectedCurrencyController;
    std::shared_ptr<const Brimholds::Data::RoundRewardConfig> _roundRewardConfig;
    std::shared_ptr<const Brimholds::Data::GeneralManager> _generalManager;
};

}  // namespace Vesk::Vesk_Brimholds::RoundReward
