/*
 * Turns the stored counter into a record and back through the base class, with one migration for a
 * save that holds nothing but the number. Reading and writing use the same key, so what is saved
 * here is what the next load looks up.
 */
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"

#include <array>

namespace Vesk::Brimholds::Saves::Repositories {

namespace {

using Data::SkillBuyCountSaveData;

// The oldest layout was the bare count.
void MigrateFrom0(SkillBuyCountSaveData& record, const nlohmann::json& storedValue,
                  Data::RecordRepairs& repairs) {
    // A stored value that yields no count leaves BuyCount as the record already had it.
    if (const auto count = Data::ReadWholeNumber(storedValue, SkillBuyCountSaveRepository::kKey,
                                                 Data::kCountRange, repairs)) {
        record.BuyCount = *count;
    }
}

constexpr std::array<Migration<SkillBuyCountSaveData>, 1> kMigrations{{{0, 1, MigrateFrom0}}};

}  // namespace

SkillBuyCountSaveRepository::SkillBuyCountSaveRepository(
    std::shared_ptr<SaveRepositoryManager> saveRepositoryManager)
    : SaveRepositoryBase(std::move(saveRepositoryManager)) {}

SkillBuyCountSaveData SkillBuyCountSaveRepository::Load() const {
    return LoadRecord<SkillBuyCountSaveData>(kKey, kMigrations);
}

void SkillBuyCountSaveRepository::Save(const SkillBuyCountSaveData& record) {
    Manager().Save(kKey, record);
}

}  // namespace Vesk::Brimholds::Saves::Repositories
