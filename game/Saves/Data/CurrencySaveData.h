#pragma once
// The wallet's stored form (key "ResourceControllerKey"): every currency's amount, in
// [0, 2147483647], and its recent additions, oldest first. Both dictionaries are keyed by
// currency name.

#include "game/Saves/Data/RecordReader.h"
#include "game/Skills/Currency/TypeResource.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace Vesk::Brimholds::Saves::Data {

inline constexpr IntRange kAmountRange{0, std::numeric_limits<std::int32_t>::max()};

struct CurrencySaveData {
    using Amounts = std::map<TypeResource, std::int32_t>;
    using Histories = std::map<TypeResource, std::vector<std::int32_t>>;

    static constexpr std::int32_t DataVersion = 2;

    // Every currency at 0, and every currency with an empty history.
    [[nodiscard]] static Amounts EveryCurrencyAtZero();
    [[nodiscard]] static Histories EveryCurrencyWithoutHistory();

    // Adds every currency missing from either dictionary; present ones keep their values.
    void AddMissingCurrencies();

    std::int32_t CurrentVersion = DataVersion;
    Amounts Resources = EveryCurrencyAtZero();
    Histories LastAddedValue = EveryCurrencyWithoutHistory();

    bool operator==(const CurrencySaveData&) const = default;
};

// Reads "Resources" and "LastAddedValue" into the dictionaries: amounts saturate into
// kAmountRange, history entries that are no whole numbers are dropped. The migrations read older
// layouts with it too.
void ReadCurrencyDictionaries(const RecordReader& reader, CurrencySaveData& data);
inline void ReadRecordFields(const RecordReader& reader, CurrencySaveData& data) {
    ReadCurrencyDictionaries(reader, data);
}

void to_json(nlohmann::json& json, const CurrencySaveData& data);

}  // namespace Vesk::Brimholds::Saves::Data
