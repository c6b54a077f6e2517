#include "game/Data/GeneralManager.h"

#include "engine/core/Log.h"
#include "game/Utility/ArgumentNullError.h"

#include <algorithm>
#include <limits>

namespace Vesk::Brimholds::Data {

GeneralManager::GeneralManager(
    std::shared_ptr<Saves::Repositories::GeneralSaveRepository> generalSaveRepository)
    : _generalSaveRepository(std::move(generalSaveRepository)) {
    if (!_generalSaveRepository) {
        throw Utility::ArgumentNullError("generalSaveRepository");
    }
}

std::int32_t GeneralManager::GetCurrentLevel() const {
    return Record().CurrentLevel;
}

std::int32_t GeneralManager::GetUnitLevel(std::int32_t id) const {
    const std::vector<IntPair>& units = Record().Units;
    const auto unit = std::ranges::find(units, id, &IntPair::x);
    return unit == units.end() ? 0 : unit->y;
}

void GeneralManager::Load() {
    _general = _generalSaveRepository->Load();
}

void GeneralManager::Save() {
    _generalSaveRepository->Save(Record());
}

void GeneralManager::SetCurrentLevel(std::int32_t lvl) {
    if (Record().CurrentLevel == lvl) {
        return;
    }
    Record().CurrentLevel = lvl;
    Save();
}

void GeneralManager::AddUnitLevel(std::int32_t id) {
    std::vector<IntPair>& units = Record().Units;
    const auto unit = std::ranges::find(units, id, &IntPair::x);
    if (unit == units.end()) {
        units.push_back({id, 1});
    } else if (unit->y == std::numeric_limits<std::int32_t>::max()) {
        engine::Log::Warning("Unit {} is already at the highest level {}", id, unit->y);
    } else {
        ++unit->y;
    }
    Save();
}

General& GeneralManager::Record() const {
    if (!_general) {
        _general = _generalSaveRepository->Load();
    }
    return *_general;
}

}  // namespace Vesk::Brimholds::Data
