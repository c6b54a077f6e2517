#pragma once
// A small level store in the save file under "CurrentLevelSave" (1 when absent). The player's
// real level lives in the profile; this store is kept for its key.

#include "engine/storage/SaveFile.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Vesk::Brimholds::Data {

class LevelData {
public:
    static constexpr std::string_view _currentLevelSave = "CurrentLevelSave";

    // Throws Utility::ArgumentNullError "saveFile" when the file is missing.
    explicit LevelData(std::shared_ptr<engine::SaveFile> saveFile);

    // The stored value, 1 when absent; a value that is no integer throws engine::SaveError.
    [[nodiscard]] std::int32_t Load() const;

    void Save(std::int32_t stateValue);

private:
    std::shared_ptr<engine::SaveFile> _saveFile;
};

}  // namespace Vesk::Brimholds::Data
