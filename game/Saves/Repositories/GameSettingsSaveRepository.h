#pragma once
// Loads and saves the settings record under "GameSettingsValues". A value that is no record at
// all and has no stored version is kept aside, cut out of the file (unless writes are blocked),
// and starts from the defaults; other damage keeps every readable field (see LoadRecord).

#include "game/Saves/Data/GameSettingsData.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"
#include "game/Saves/SaveKeyRemover.h"

#include <memory>
#include <string_view>

namespace Vesk::Brimholds::Saves::Repositories {

class GameSettingsSaveRepository : public SaveRepositoryBase {
public:
    static constexpr std::string_view kKey = "GameSettingsValues";

    // Throws ArgumentNullError naming the missing parameter.
    GameSettingsSaveRepository(std::shared_ptr<SaveRepositoryManager> saveRepositoryManager,
                               std::shared_ptr<const SaveKeyRemover> saveKeyRemover);

    [[nodiscard]] Brimholds::Data::GameSettingsData Load() const;

    void Save(const Brimholds::Data::GameSettingsData& record);

private:
    void CutUnreadableRecord(std::int32_t probedVersion) const;

    std::shared_ptr<const SaveKeyRemover> _saveKeyRemover;
};

}  // namespace Vesk::Brimholds::Saves::Repositories
