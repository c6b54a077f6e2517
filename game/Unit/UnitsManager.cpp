#include "game/Unit/UnitsManager.h"

#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"

#include <algorithm>
#include <utility>

namespace Vesk {

UnitsManager::UnitsManager(const Brimholds::Data::GameBalance& balance,
                           const Brimholds::Data::PlayerSave& playerSave)
    : UnitsManager(balance.Units(),
                   [&playerSave](std::int32_t id) { return playerSave.GetUnitLevel(id); }) {}

UnitsManager::UnitsManager(UnitList units, const SavedLevel& savedLevel)
    : _units(std::move(units)) {
    for (const std::shared_ptr<UnitConfig>& unit : _units) {
        unit->SetLevel(savedLevel(unit->ID()));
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
