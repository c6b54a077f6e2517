#include "game/Saves/Repositories/GeneralSaveRepository.h"

#include "game/Saves/Data/SaveJson.h"

#include <array>

namespace Vesk::Brimholds::Saves::Repositories {

namespace {

using Brimholds::Data::General;

// The oldest layout held only the level and the seed.
void MigrateFrom0(General& record, const nlohmann::json& storedValue) {
    Data::RequireObject(storedValue, "General");
    Data::ReadInt32(storedValue, "CurrentLevel", record.CurrentLevel);
    Data::ReadInt32(storedValue, "Seed", record.Seed);
}

constexpr std::array<Migration<General>, 1> kMigrations{{{0, 1, MigrateFrom0}}};

}  // namespace

GeneralSaveRepository::GeneralSaveRepository(
    std::shared_ptr<SaveRepositoryManager> saveRepositoryManager)
    : SaveRepositoryBase(std::move(saveRepositoryManager)) {}

General GeneralSaveRepository::Load() const {
    auto record = LoadRecord<General>(kKey, kMigrations);
    record.CurrentLevel = Data::AtLeast(record.CurrentLevel, 0, "General.CurrentLevel");
    for (Brimholds::Data::IntPair& unit : record.Units) {
        unit.y = Data::AtLeast(unit.y, 0, fmt::format("General.Units level of unit {}", unit.x));
    }
    return record;
}

void GeneralSaveRepository::Save(const General& record) {
    Manager().Save(kKey, record);
}

}  // namespace Vesk::Brimholds::Saves::Repositories
