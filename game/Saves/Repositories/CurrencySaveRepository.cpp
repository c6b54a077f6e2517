/*
 * Loads the currency record through the shared load rule and fills in currencies it lacks. Both
 * migrations read the stored dictionaries again with the same helper; a version 0 record passes
 * through both in one load, from 0 to 1 to 2.
 */
#include "game/Saves/Repositories/CurrencySaveRepository.h"

#include <array>

namespace Vesk::Brimholds::Saves::Repositories {

namespace {

using Data::CurrencySaveData;

void RereadDictionaries(CurrencySaveData& record, const nlohmann::json& storedValue,
                        Data::RecordRepairs& repairs) {
    Data::ReadCurrencyDictionaries(
        Data::RecordReader(storedValue, std::string(CurrencySaveRepository::kKey), repairs),
        record);
}

// Version 2 holds every currency, also when the stored dictionaries read only in part.
void MigrateFrom1(CurrencySaveData& record, const nlohmann::json& storedValue,
                  Data::RecordRepairs& repairs) {
    // LoadRecordWith catches a SaveReadError and still moves the record to version 2, so the
    // currencies have to be filled in before the error leaves.
    try {
        RereadDictionaries(record, storedValue, repairs);
    } catch (...) {
        record.AddMissingCurrencies();
        throw;
    }
    record.AddMissingCurrencies();
}

constexpr std::array<Migration<CurrencySaveData>, 2> kMigrations{{
    {0, 1, RereadDictionaries},
    {1, 2, MigrateFrom1},
}};

}  // namespace

CurrencySaveRepository::CurrencySaveRepository(
    std::shared_ptr<SaveRepositoryManager> saveRepositoryManager)
    : SaveRepositoryBase(std::move(saveRepositoryManager)) {}

CurrencySaveData CurrencySaveRepository::Load() const {
    CurrencySaveData record = LoadRecord<CurrencySaveData>(kKey, kMigrations);
    // Also covers loads that run no migration, such as an absent key.
    record.AddMissingCurrencies();
    return record;
}

void CurrencySaveRepository::Save(const CurrencySaveData& record) {
    Manager().Save(kKey, record);
}

}  // namespace Vesk::Brimholds::Saves::Repositories
