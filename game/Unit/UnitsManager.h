#pragma once
// The unit roster of the game scene: every unit type with its upgrade level copied once from the
// profile, the types unlocked at a player level, and the battle's selected list the reels show.

#include "game/Unit/UnitConfig.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <vector>

namespace Vesk::Brimholds::Data {
class GameBalance;
class PlayerSave;
}  // namespace Vesk::Brimholds::Data

namespace Vesk {

class UnitsManager {
public:
    using UnitList = std::vector<std::shared_ptr<UnitConfig>>;
    // The saved upgrade level of a unit type, by ID.
    using SavedLevel = std::function<std::int32_t(std::int32_t id)>;

    // Gives every type of GameBalance.Units its saved upgrade level, clamped into the type's stat
    // rows with a warning.
    UnitsManager(const Brimholds::Data::GameBalance& balance,
                 const Brimholds::Data::PlayerSave& playerSave);
    UnitsManager(UnitList units, const SavedLevel& savedLevel);

    // The list object stays the same for the roster's whole life.
    [[nodiscard]] const UnitList& SelectedUnits() const { return _selectedUnits; }
    // The types whose LevelUnlock is at most lvl, in table order, evaluated as they are walked.
    [[nodiscard]] auto GetUnlockUnits(int lvl) const {
        return _units | std::views::filter([lvl](const std::shared_ptr<UnitConfig>& unit) {
                   return unit->LevelUnlock() <= lvl;
               });
    }
    // The first type in table order unlocked exactly at lvl; null when there is none.
    [[nodiscard]] std::shared_ptr<UnitConfig> TryGetUnlockUnit(int lvl) const;

    // Replaces the selection with units, in their order.
    void UpdateSelectedList(const UnitList& units);

private:
    UnitList _units;
    UnitList _selectedUnits;
};

}  // namespace Vesk
