/*
 * Builds the wallet record's default dictionaries, and reads and writes them as JSON. Reading
 * replaces just the keys whose values parse, so a currency the save lacks keeps what the record
 * already held. Both dictionaries go through the same reader and report to its one repair count.
 */
#include "game/Saves/Data/CurrencySaveData.h"

#include "engine/core/JsonText.h"
#include "game/Saves/Data/SaveJson.h"

namespace Vesk::Brimholds::Saves::Data {

namespace {

// A history: the whole numbers of an array, each saturated into 32 bits; other entries dropped.
std::optional<std::vector<std::int32_t>> ReadHistory(const nlohmann::json& value,
                                                     const std::string& path,
                                                     RecordRepairs& repairs) {
    if (!value.is_array()) {
        repairs.Add(path, fmt::format("holds {}, not an array; the default is kept",
                                      engine::JsonPreview(value)));
        // Nothing, rather than an empty vector, lets the caller keep the history it holds for this
        // currency; an empty array does replace it.
        return std::nullopt;
    }
    std::vector<std::int32_t> history;
    for (std::size_t index = 0; index < value.size(); ++index) {
        const std::string entry = fmt::format("{}[{}]", path, index);
        // The list [5, "x", 3000000000] gives {5, 2147483647} and counts two repairs, one for the
        // dropped text and one for the saturated number.
        if (const auto number = ReadWholeNumber(value[index], entry, kAnyInt32, repairs)) {
            history.push_back(*number);
        }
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
        // try_emplace leaves an existing entry untouched, so this can run on a partly filled
        // record and running it twice changes nothing.
        Resources.try_emplace(member.value, 0);
        LastAddedValue.try_emplace(member.value);
    }
}

void ReadCurrencyDictionaries(const RecordReader& reader, CurrencySaveData& data) {
    RecordRepairs& repairs = reader.Repairs();
    // A stored amount of -5 becomes 0 and is counted as a repair.
    reader.NumberDictionary("Resources", data.Resources, kAmountRange);
    reader.EnumDictionary("LastAddedValue", data.LastAddedValue,
                          [&repairs](const nlohmann::json& value, const std::string& path) {
                              return ReadHistory(value, path, repairs);
                          });
}

void to_json(nlohmann::json& json, const CurrencySaveData& data) {
    json = {{"CurrentVersion", data.CurrentVersion},
            {"Resources", WriteEnumDictionary(data.Resources)},
            {"LastAddedValue", WriteEnumDictionary(data.LastAddedValue)}};
}

}  // namespace Vesk::Brimholds::Saves::Data
