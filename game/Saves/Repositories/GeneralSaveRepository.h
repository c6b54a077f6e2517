#pragma once
// Loads and saves the player's progress record under "General"; levels read from the file are
// moved into the count range.

#include "game/Saves/Data/General.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"

#include <memory>
#include <string_view>

namespace Vesk::Brimholds::Saves::Repositories {

class GeneralSaveRepository : public SaveRepositoryBase {
public:
    static constexpr std::string_view kKey = "General";

    explicit GeneralSaveRepository(std::shared_ptr<SaveRepositoryManager> saveRepositoryManager);

    [[nodiscard]] Brimholds::Data::General Load() const;

    void Save(const Brimholds::Data::General& record);
};

}  // namespace Vesk::Brimholds::Saves::Repositories
