/*
 * Serves the player's progress from one cached record, which the repository supplies on first
 * access. Reads and edits both go through Record(), and an edit is written back by Save() in the
 * same call. Load() overwrites the cached record with the stored one.
 */
#include "game/Data/GeneralManager.h"

#include "engine/core/Log.h"
#include "game/Utility/ArgumentNullError.h"

#include <algorithm>

namespace Vesk::Brimholds::Data {

GeneralManager::GeneralManager(
    std::shared_ptr<Saves::Repositories::GeneralSaveRepository> generalSaveRepository)
    : _generalSaveRepository(std::move(generalSaveRepository)) {
    // Tests the member, because the parameter has been moved from.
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
    const std::int32_t level = std::clamp(lvl, 0, Saves::Data::kMaxStoredCount);
    if (level != lvl) {
        engine::Log::Warning("Level {} is outside [0, {}]; {} is kept", lvl,
                             Saves::Data::kMaxStoredCount, level);
    }
    // Compares the clamped value: -3 at level 0 warns, but writes nothing.
    if (Record().CurrentLevel == level) {
        return;
    }
    Record().CurrentLevel = level;
    Save();
}

void GeneralManager::AddUnitLevel(std::int32_t id) {
    std::vector<IntPair>& units = Record().Units;
    // An unknown id 7 gets the entry {7, 1}; the next call makes it {7, 2}.
    const auto unit = std::ranges::find(units, id, &IntPair::x);
    if (unit == units.end()) {
        units.push_back({id, 1});
    } else if (unit->y >= Saves::Data::kMaxStoredCount) {
        engine::Log::Warning("Unit {} is already at the highest level {}", id, unit->y);
    } else {
        ++unit->y;
    }
    Save();
}

// The cache is mutable so that const getters can trigger the first load.
General& GeneralManager::Record() const {
    if (!_general) {
        _general = _generalSaveRepository->Load();
    }
    return *_general;
}

}  // namespace Vesk::Brimholds::Data
