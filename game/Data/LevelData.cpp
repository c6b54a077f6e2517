/*
 * Reads and writes a single integer under a fixed key of a shared save file.
 */
#include "game/Data/LevelData.h"

#include "game/Utility/ArgumentNullError.h"

#include <utility>

namespace Vesk::Brimholds::Data {

LevelData::LevelData(std::shared_ptr<engine::SaveFile> saveFile) : _saveFile(std::move(saveFile)) {
    // Checks the member, since the move has already emptied the parameter.
    if (!_saveFile) {
        throw Utility::ArgumentNullError("saveFile");
    }
}

std::int32_t LevelData::Load() const {
    return _saveFile->Load<std::int32_t>(_currentLevelSave, 1);
}

void LevelData::Save(std::int32_t stateValue) {
    _saveFile->Save<std::int32_t>(_currentLevelSave, stateValue);
}

}  // namespace Vesk::Brimholds::Data
