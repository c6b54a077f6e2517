#pragma once
// Loads and saves the settings record under "GameSettingsValues". A record that cannot be read
// and has no stored version is first cut out of the file, then starts from the defaults.

#include "game/Saves/Data/GameSettingsData.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"
#include "game/Saves/SaveKeyRemover.h"

#include <filesystem>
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
    std::filesystem::path _saveFilePath;
};

}  // namespace Vesk::Brimholds::Saves::Repositories
