#pragma once
// Era arithmetic over the campaign's four eras of 8, 8, 8 and 12 levels: which era a level falls
// into (every level from 24 on is in the last) and the level's place within its era.

#include "game/Data/GeneralManager.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Vesk::Brimholds::Data {

class ThresholdEvolutionsManager {
public:
    // The number of levels of each era.
    static constexpr std::array<std::int32_t, 4> ThresholdEvolutions{8, 8, 8, 12};

    // Throws ArgumentNullError naming "generalManager" when it is missing.
    explicit ThresholdEvolutionsManager(std::shared_ptr<const GeneralManager> generalManager);

    // The era of the current level, or of any level: the first era whose running total of levels
    // exceeds it, else the last.
    [[nodiscard]] std::int32_t GetIndexEnvironmentView() const;
    [[nodiscard]] std::int32_t GetIndexEnvironmentView(std::int32_t lvl) const;
    // The current level within its era, counted from 0.
    [[nodiscard]] std::int32_t GetCurrentLevelFromEnvironment() const;
    // The number of levels of the current era, or of era index (std::out_of_range past the last).
    [[nodiscard]] std::int32_t GetThresholdEnvironmentView() const;
    [[nodiscard]] std::int32_t GetThresholdEnvironmentView(std::int32_t index) const;

private:
    std::shared_ptr<const GeneralManager> _generalManager;
};

}  // namespace Vesk::Brimholds::Data
