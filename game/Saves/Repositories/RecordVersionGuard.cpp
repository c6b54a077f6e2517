/*
 * Compares the stored version of each listed record with the DataVersion this build has for it.
 * Check stops at the first newer record and blocks writes with a message that names it. It has to
 * run before the repositories load, since loading the settings can already cut a key from the
 * file.
 */
#include "game/Saves/Repositories/RecordVersionGuard.h"

#include "game/Saves/Data/CurrencySaveData.h"
#include "game/Saves/Data/GameSettingsData.h"
#include "game/Saves/Data/General.h"
#include "game/Saves/Data/SkillBuyCountSaveData.h"
#include "game/Saves/Data/SkillsSaveData.h"
#include "game/Saves/Data/TowerUpgradeSaveData.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Saves/Repositories/SkillsSaveRepository.h"
#include "game/Saves/Repositories/TowerUpgradeSaveRepository.h"

#include <array>
#include <utility>

namespace Vesk::Brimholds::Saves::Repositories {

namespace {

struct StoredRecord {
    std::string_view key;
    std::int32_t dataVersion;
};

// A record is probed only when it is listed here, so a new repository needs its key and
// DataVersion added.
constexpr std::array<StoredRecord, 6> kRecords{{
    {GeneralSaveRepository::kKey, Brimholds::Data::General::DataVersion},
    {CurrencySaveRepository::kKey, Data::CurrencySaveData::DataVersion},
    {SkillBuyCountSaveRepository::kKey, Data::SkillBuyCountSaveData::DataVersion},
    {SkillsSaveRepository::kKey, Brimholds::Data::SkillsSaveData::DataVersion},
    {TowerUpgradeSaveRepository::kKey, Data::TowerUpgradeSaveData::DataVersion},
    {GameSettingsSaveRepository::kKey, Brimholds::Data::GameSettingsData::DataVersion},
}};

}  // namespace

RecordVersionGuard::RecordVersionGuard(std::shared_ptr<SaveRepositoryManager> saveRepositoryManager)
    : SaveRepositoryBase(std::move(saveRepositoryManager)) {}

bool RecordVersionGuard::Check() const {
    for (const StoredRecord& record : kRecords) {
        // Equal versions pass, and a missing or unreadable version comes back as 0. The tower
        // record, at DataVersion 0, is refused from version 1 on.
        if (const std::int32_t stored = GetCurrentVersion(record.key);
            stored > record.dataVersion) {
            BlockWritesOverNewer(record.key, stored, record.dataVersion);
            return false;
        }
    }
    // Writes may already be blocked for another reason, and then the answer is false although no
    // record is newer.
    return !Manager().WritesBlocked();
}

}  // namespace Vesk::Brimholds::Saves::Repositories
