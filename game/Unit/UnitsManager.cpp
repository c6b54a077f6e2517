/*
 * Keeps the shared unit configs and a separate list of the selected ones. Construction writes the
 * usable saved level into each config, so everyone sharing that config sees it.
 */
#include "game/Unit/UnitsManager.h"

#include "engine/core/Log.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"

#include <algorithm>
#include <utility>

namespace Vesk {

// The lambda may hold playerSave by reference because the other constructor calls it only while
// running and does not store it.
UnitsManager::UnitsManager(const Brimholds::Data::GameBalance& balance,
                           const Brimholds::Data::PlayerSave& playerSave)
    : UnitsManager(balance.Units(),
                   [&playerSave](std::int32_t id) { return playerSave.GetUnitLevel(id); }) {}

UnitsManager::UnitsManager(UnitList units, const SavedLevel& savedLevel)
    : _units(std::move(units)) {
    for (const std::shared_ptr<UnitConfig>& unit : _units) {
        const std::int32_t saved = savedLevel(unit->ID());
        // Levels count from 0, so the last row is the highest level. With 5 rows top is 4: a saved
        // 7 becomes 4, a saved -1 becomes 0, and both are logged.
        const std::int32_t top = unit->Stats().Count() - 1;
        const std::int32_t level = std::clamp(saved, 0, top);
        if (level != saved) {
            // An edited or damaged save, or a table that lost rows: the type still fights.
            engine::Log::Warning(
                "Unit {} is saved at level {}, outside its {} stat rows; using "
                "level {}",
                unit->Name(), saved, top + 1, level);
        }
        unit->SetLevel(level);
    }
}

std::shared_ptr<UnitConfig> UnitsManager::TryGetUnlockUnit(int lvl) const {
    const auto found = std::ranges::find_if(_units, [lvl](const std::shared_ptr<UnitConfig>& unit) {
        return unit->LevelUnlock() == lvl;
    });
    return found == _units.end() ? nullptr : *found;
}

void UnitsManager::UpdateSelectedList(const UnitList& units) {
    _selectedUnits.clear();
    _selectedUnits.insert(_selectedUnits.end(), units.begin(), units.end());
}

}  // namespace Vesk
