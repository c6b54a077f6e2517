#include "game/Saves/Data/CurrencySaveData.h"

#include "game/Saves/Data/SaveJson.h"

#include <string_view>

namespace Vesk::Brimholds::Saves::Data {

namespace {

std::vector<std::int32_t> ReadHistory(const nlohmann::json& value, std::string_view what) {
    if (!value.is_array()) {
        throw SaveReadError(fmt::format("\"{}\" is {}, not an array", what, value.type_name()));
    }
    std::vector<std::int32_t> history;
    history.reserve(value.size());
    for (const nlohmann::json& item : value) {
        history.push_back(AsInt32(item, what));
    }
    return history;
}

}  // namespace

CurrencySaveData::Amounts CurrencySaveData::EveryCurrencyAtZero() {
    Amounts amounts;
    for (const auto& member : Utility::MembersOf<TypeResource>()) {
        amounts.emplace(member.value, 0);
    }
    return amounts;
}

CurrencySaveData::Histories CurrencySaveData::EveryCurrencyWithoutHistory() {
    Histories histories;
    for (const auto& member : Utility::MembersOf<TypeResource>()) {
        histories.emplace(member.value, std::vector<std::int32_t>{});
    }
    return histories;
}

void CurrencySaveData::AddMissingCurrencies() {
    for (const auto& member : Utility::MembersOf<TypeResource>()) {
        Resources.try_emplace(member.value, 0);
        LastAddedValue.try_emplace(member.value);
    }
}

void ReadCurrencyDictionaries(const nlohmann::json& value, CurrencySaveData& data) {
    RequireObject(value, "CurrencySaveData");
    ReadEnumDictionary(value, "Resources", data.Resources, AsInt32);
    ReadEnumDictionary(value, "LastAddedValue", data.LastAddedValue, ReadHistory);
}

void to_json(nlohmann::json& json, const CurrencySaveData& data) {
    json = {{"CurrentVersion", data.CurrentVersion},
            {"Resources", WriteEnumDictionary(data.Resources)},
            {"LastAddedValue", WriteEnumDictionary(data.LastAddedValue)}};
}

void from_json(const nlohmann::json& json, CurrencySaveData& data) {
    RequireObject(json, "CurrencySaveData");
    data.CurrentVersion = ReadVersion(json);
    ReadCurrencyDictionaries(json, data);
}

}  // namespace Vesk::Brimholds::Saves::Data
