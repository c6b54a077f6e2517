#pragma once
// The wallet's stored form (key "ResourceControllerKey"): every currency's amount and its recent
// additions, oldest first. Both dictionaries are keyed by currency name.

#include "game/Skills/Currency/TypeResource.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <vector>

namespace Vesk::Brimholds::Saves::Data {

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

// Reads "Resources" and "LastAddedValue" from a stored value, replacing the dictionaries that are
// present; the migrations read older layouts with it too.
void ReadCurrencyDictionaries(const nlohmann::json& value, CurrencySaveData& data);

void to_json(nlohmann::json& json, const CurrencySaveData& data);
void from_json(const nlohmann::json& json, CurrencySaveData& data);

}  // namespace Vesk::Brimholds::Saves::Data
