/*
 * Loads the settings record and may cut its key from the file when the value cannot be read as a
 * record. Load passes CutUnreadableRecord to LoadRecord, which calls it after keeping the text
 * aside and before the migration. The migration still sees the old value, because that was taken
 * before the cut.
 */
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"

#include "engine/core/JsonText.h"
#include "game/Utility/ArgumentNullError.h"

#include <array>

namespace Vesk::Brimholds::Saves::Repositories {

namespace {

using Brimholds::Data::GameSettingsData;

// Version 1 kept the layout, which the typed read has read already; only the version moves.
void MigrateFrom0(GameSettingsData& /*record*/, const nlohmann::json& storedValue,
                  Data::RecordRepairs& /*repairs*/) {
    // A missing value arrives as null and throws here too; LoadRecordWith reports the error and
    // moves the record to version 1 all the same.
    if (!storedValue.is_object()) {
        throw Data::SaveReadError(fmt::format("{} holds {}, not an object",
                                              GameSettingsSaveRepository::kKey,
                                              engine::JsonPreview(storedValue)));
    }
}

constexpr std::array<Migration<GameSettingsData>, 1> kMigrations{{{0, 1, MigrateFrom0}}};

}  // namespace

GameSettingsSaveRepository::GameSettingsSaveRepository(
    std::shared_ptr<SaveRepositoryManager> saveRepositoryManager,
    std::shared_ptr<const SaveKeyRemover> saveKeyRemover)
    : SaveRepositoryBase(std::move(saveRepositoryManager)),
      _saveKeyRemover(std::move(saveKeyRemover)) {
    // The base class is built first, so when both arguments are null the error names
    // saveRepositoryManager.
    if (!_saveKeyRemover) {
        throw Utility::ArgumentNullError("saveKeyRemover");
    }
}

GameSettingsData GameSettingsSaveRepository::Load() const {
    return LoadRecord<GameSettingsData>(
        kKey, kMigrations, [this](std::int32_t version) { CutUnreadableRecord(version); });
}

void GameSettingsSaveRepository::Save(const GameSettingsData& record) {
    Manager().Save(kKey, record);
}

void GameSettingsSaveRepository::CutUnreadableRecord(std::int32_t probedVersion) const {
    // At any other version the key stays in the file.
    if (probedVersion == 0) {
        Manager().CutKeyOnDisk(*_saveKeyRemover, kKey);
    }
}

}  // namespace Vesk::Brimholds::Saves::Repositories
