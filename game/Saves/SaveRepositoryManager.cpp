#include "game/Saves/SaveRepositoryManager.h"

#include "engine/core/Log.h"
#include "game/Utility/ArgumentNullError.h"

#include <fmt/format.h>

namespace Vesk {

SaveRepositoryManager::SaveRepositoryManager(std::shared_ptr<engine::SaveFile> saveFile)
    : _saveFile(std::move(saveFile)) {
    if (!_saveFile) {
        throw Utility::ArgumentNullError("saveFile");
    }
}

void SaveRepositoryManager::BlockWrites(std::string reason) {
    if (WritesBlocked()) {
        return;
    }
    engine::Log::Error("{}: {}; the file is left as it is for the rest of the run", Path().string(),
                       reason);
    _writeBlockReason = std::move(reason);
}

void SaveRepositoryManager::ThrowIfBlocked(std::string_view key) const {
    if (_writeBlockReason) {
        throw engine::SaveError(
            fmt::format("{}: key \"{}\" not saved: {}", Path().string(), key, *_writeBlockReason));
    }
}

}  // namespace Vesk
