#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"

#include "game/Saves/Data/SaveJson.h"

#include <array>

namespace Vesk::Brimholds::Saves::Repositories {

namespace {

using Data::SkillBuyCountSaveData;

// The oldest layout was the bare count.
void MigrateFrom0(SkillBuyCountSaveData& record, const nlohmann::json& storedValue) {
    record.BuyCount = Data::AsInt32(storedValue, "SpellBuyCount");
}

constexpr std::array<Migration<SkillBuyCountSaveData>, 1> kMigrations{{{0, 1, MigrateFrom0}}};

}  // namespace

SkillBuyCountSaveRepository::SkillBuyCountSaveRepository(
    std::shared_ptr<SaveRepositoryManager> saveRepositoryManager)
    : SaveRepositoryBase(std::move(saveRepositoryManager)) {}

SkillBuyCountSaveData SkillBuyCountSaveRepository::Load() const {
    auto record = LoadRecord<SkillBuyCountSaveData>(kKey, kMigrations);
    record.BuyCount = Data::AtLeast(record.BuyCount, 0, "SpellBuyCount.BuyCount");
    return record;
}

void SkillBuyCountSaveRepository::Save(const SkillBuyCountSaveData& record) {
    Manager().Save(kKey, record);
}

}  // namespace Vesk::Brimholds::Saves::Repositories
