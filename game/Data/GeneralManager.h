#pragma once
// Owns the player's progress record ("General"): the level reached, counted from 0, and every
// unit type's upgrade level. Loads on first use; each change is saved at once.

#include "game/Saves/Data/General.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Vesk::Brimholds::Data {

class GeneralManager {
public:
    // Throws ArgumentNullError naming "generalSaveRepository" when it is missing.
    explicit GeneralManager(
        std::shared_ptr<Saves::Repositories::GeneralSaveRepository> generalSaveRepository);

    [[nodiscard]] std::int32_t GetCurrentLevel() const;
    // The level of the unit's first entry; 0 for a unit without one.
    [[nodiscard]] std::int32_t GetUnitLevel(std::int32_t id) const;

    // Reads the record from the save file again.
    void Load();
    void Save();
    // The level moved into [0, kMaxStoredCount] (with a warning when it moves); saves only when
    // the level changes, so a win at the top level leaves it there.
    void SetCurrentLevel(std::int32_t lvl);
    // Raises the unit's level by 1 up to kMaxStoredCount (a unit without an entry gets one at
    // level 1), then saves.
    void AddUnitLevel(std::int32_t id);

private:
    [[nodiscard]] General& Record() const;

    std::shared_ptr<Saves::Repositories::GeneralSaveRepository> _generalSaveRepository;
    mutable std::optional<General> _general;
};

}  // namespace Vesk::Brimholds::Data
