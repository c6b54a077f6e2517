/*
 * Turns the current level, asked afresh from the general manager on each call, into an era index,
 * a place within that era or the era's length. The results rest on one table of era lengths, whose
 * running totals are 8, 16, 24 and 36.
 */
#include "game/Data/ThresholdEvolutionsManager.h"

#include "game/Utility/ArgumentNullError.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Vesk::Brimholds::Data {

ThresholdEvolutionsManager::ThresholdEvolutionsManager(
    std::shared_ptr<const GeneralManager> generalManager)
    : _generalManager(std::move(generalManager)) {
    if (!_generalManager) {
        throw Utility::ArgumentNullError("generalManager");
    }
}

std::int32_t ThresholdEvolutionsManager::GetIndexEnvironmentView() const {
    return GetIndexEnvironmentView(_generalManager->GetCurrentLevel());
}

// Level 17 is not below 8 or 16 but is below 24, so it is in era 2. A negative level falls into
// era 0.
std::int32_t ThresholdEvolutionsManager::GetIndexEnvironmentView(std::int32_t lvl) const {
    std::int64_t levelsSoFar = 0;
    for (std::size_t era = 0; era < ThresholdEvolutions.size(); ++era) {
        levelsSoFar += ThresholdEvolutions[era];
        if (lvl < levelsSoFar) {
            return static_cast<std::int32_t>(era);
        }
    }
    // Levels from 36 on pass every total and stay in the last era, index 3.
    return static_cast<std::int32_t>(ThresholdEvolutions.size() - 1);
}

// Subtracts the lengths of the earlier eras: level 17 gives 17 - 16 = 1. Past the table the place
// keeps growing, so level 40 gives 40 - 24 = 16.
std::int32_t ThresholdEvolutionsManager::GetCurrentLevelFromEnvironment() const {
    const std::int32_t level = _generalManager->GetCurrentLevel();
    const std::int32_t era = GetIndexEnvironmentView(level);
    std::int32_t levelsBefore = 0;
    for (std::int32_t earlier = 0; earlier < era; ++earlier) {
        levelsBefore += ThresholdEvolutions[static_cast<std::size_t>(earlier)];
    }
    return level - levelsBefore;
}

std::int32_t ThresholdEvolutionsManager::GetThresholdEnvironmentView() const {
    return GetThresholdEnvironmentView(GetIndexEnvironmentView());
}

std::int32_t ThresholdEvolutionsManager::GetThresholdEnvironmentView(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= ThresholdEvolutions.size()) {
        throw std::out_of_range("Era index " + std::to_string(index) + " is outside the " +
                                std::to_string(ThresholdEvolutions.size()) + " eras");
    }
    return ThresholdEvolutions[static_cast<std::size_t>(index)];
}

}  // namespace Vesk::Brimholds::Data
