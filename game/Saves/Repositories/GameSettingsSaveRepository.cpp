#include "game/Saves/Repositories/GameSettingsSaveRepository.h"

#include "game/Utility/ArgumentNullError.h"

#include <array>

namespace Vesk::Brimholds::Saves::Repositories {

namespace {

using Brimholds::Data::GameSettingsData;

// Version 1 kept the layout; only the version moves.
void MigrateFrom0(GameSettingsData& /*record*/, const nlohmann::json& /*storedValue*/) {}

constexpr std::array<Migration<GameSettingsData>, 1> kMigrations{{{0, 1, MigrateFrom0}}};

}  // namespace

GameSettingsSaveRepository::GameSettingsSaveRepository(
    std::shared_ptr<SaveRepositoryManager> saveRepositoryManager,
    std::shared_ptr<const SaveKeyRemover> saveKeyRemover)
    : SaveRepositoryBase(std::move(saveRepositoryManager)),
      _saveKeyRemover(std::move(saveKeyRemover)) {
    if (!_saveKeyRemover) {
        throw Utility::ArgumentNullError("saveKeyRemover");
    }
    _saveFilePath = Manager().Path();
}

GameSettingsData GameSettingsSaveRepository::Load() const {
    return LoadRecord<GameSettingsData>(
        kKey, kMigrations, [this](std::int32_t version) { CutUnreadableRecord(version); });
}

void GameSettingsSaveRepository::Save(const GameSettingsData& record) {
    Manager().Save(kKey, record);
}

void GameSettingsSaveRepository::CutUnreadableRecord(std::int32_t probedVersion) const {
    if (probedVersion != 0) {
        return;
    }
    if (Manager().WritesBlocked()) {
        engine::Log::Warning(
            "Save key \"{}\" is unreadable but stays in the file: writes are "
            "blocked",
            kKey);
        return;
    }
    _saveKeyRemover->RemoveKey(_saveFilePath, kKey);
    Manager().Reload();
}

}  // namespace Vesk::Brimholds::Saves::Repositories
