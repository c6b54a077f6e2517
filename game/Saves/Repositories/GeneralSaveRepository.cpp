/*
 * Loads and saves the progress record through the shared load rule, with one migration for records
 * at version 0.
 */
#include "game/Saves/Repositories/GeneralSaveRepository.h"

#include <array>

namespace Vesk::Brimholds::Saves::Repositories {

namespace {

using Brimholds::Data::General;

// The oldest layout held only the level and the seed.
void MigrateFrom0(General& record, const nlohmann::json& storedValue,
                  Data::RecordRepairs& repairs) {
    // The typed read has already filled the record or reset it to defaults, so only these two
    // fields are read again and the others stay. The level is held to kCountRange; the seed has no
    // range.
    const Data::RecordReader reader(storedValue, std::string(GeneralSaveRepository::kKey), repairs);
    reader.Int32("CurrentLevel", record.CurrentLevel, Data::kCountRange);
    reader.Int32("Seed", record.Seed);
}

constexpr std::array<Migration<General>, 1> kMigrations{{{0, 1, MigrateFrom0}}};

}  // namespace

GeneralSaveRepository::GeneralSaveRepository(
    std::shared_ptr<SaveRepositoryManager> saveRepositoryManager)
    : SaveRepositoryBase(std::move(saveRepositoryManager)) {}

General GeneralSaveRepository::Load() const {
    return LoadRecord<General>(kKey, kMigrations);
}

void GeneralSaveRepository::Save(const General& record) {
    Manager().Save(kKey, record);
}

}  // namespace Vesk::Brimholds::Saves::Repositories
