/*
 * Loads the reward row of each currency and answers queries about single fields of it. FromJson
 * makes sure that every member of TypeResource has a row, so the getters' fallbacks matter mainly
 * for a default-built config. All getters go through GetData, which searches the table in order,
 * while SetValue edits the rows directly.
 */
#include "game/Configs/Upgrades/RoundRewardConfig.h"

#include "engine/core/Log.h"
#include "game/Configs/ConfigReading.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Vesk::Brimholds::Data {

namespace {

constexpr std::int32_t kMaxValue = std::numeric_limits<std::int32_t>::max();
// Each is a flying object on the chest screen.
constexpr std::int32_t kMaxExpObjectsCount = 100;

}  // namespace

RoundRewardConfig::CurrencyRewardData RoundRewardConfig::CurrencyRewardData::FromJson(
    const engine::JsonReader& reader) {
    // The range is a nested object, so x and y are read through a child reader. Each is checked
    // only against 0, not against the other.
    const engine::JsonReader random = reader.Child("RandomAdd");
    return {
        .TypeResource = RequiredEnum<Vesk::TypeResource>(reader, "TypeResource"),
        .MinWinReward = reader.Required<std::int32_t>("MinWinReward", 0, kMaxValue),
        .MinLoseReward = reader.Required<std::int32_t>("MinLoseReward", 0, kMaxValue),
        .RandomAdd = {.x = random.Required<std::int32_t>("x", 0, kMaxValue),
                      .y = random.Required<std::int32_t>("y", 0, kMaxValue)},
        .RewardKillWave =
            reader.Required<float>("RewardKillWave", 0.0f, std::numeric_limits<float>::max()),
        .DropLevel = reader.Required<std::int32_t>("DropLevel", AUTO_DROP, kMaxValue),
        .RewardPrefab = RequiredId(reader, "RewardPrefab"),
        .CurrencyIcon = RequiredSpriteId(reader, "CurrencyIcon"),
    };
}

RoundRewardConfig RoundRewardConfig::FromJson(const engine::JsonReader& reader) {
    RoundRewardConfig config;
    config._currencyRewards = reader.Required<std::vector<CurrencyRewardData>>("CurrencyRewards");
    // Walks the enum's members and not the rows, so a currency added to the enum fails the load
    // until the data has a row for it. Duplicate rows pass; GetData then uses the first.
    for (const auto& member : Utility::MembersOf<Vesk::TypeResource>()) {
        if (std::ranges::find(config._currencyRewards, member.value,
                              &CurrencyRewardData::TypeResource) == config._currencyRewards.end()) {
            reader.Child("CurrencyRewards")
                .Fail(fmt::format("missing the reward row of currency {}", member.name));
        }
    }
    // The minimum is 1, so the chest screen has at least one object to show.
    config._expObjectsCount =
        reader.Required<std::int32_t>("ExpObjectsCount", 1, kMaxExpObjectsCount);
    return config;
}

// Returns a copy, so changing the result does not alter the table; use SetValue for that. The
// search is linear, and each call for a currency without a row logs its own warning.
std::optional<RoundRewardConfig::CurrencyRewardData> RoundRewardConfig::GetData(
    Vesk::TypeResource type) const {
    const auto found = std::ranges::find(_currencyRewards, type, &CurrencyRewardData::TypeResource);
    if (found == _currencyRewards.end()) {
        engine::Log::Warning("No reward row for currency {}; it pays nothing",
                             Utility::EnumText(type));
        return std::nullopt;
    }
    return *found;
}

// Shares its pattern with the getters below: fetch the row, then return one field or a neutral
// fallback. Reading several fields of one currency is cheaper with a single GetData call.
std::int32_t RoundRewardConfig::GeMintWinReward(Vesk::TypeResource type) const {
    const auto data = GetData(type);
    return data ? data->MinWinReward : 0;
}

std::int32_t RoundRewardConfig::GetLoseWinReward(Vesk::TypeResource type) const {
    const auto data = GetData(type);
    return data ? data->MinLoseReward : 0;
}

IntPair RoundRewardConfig::GetRandomAdd(Vesk::TypeResource type) const {
    const auto data = GetData(type);
    return data ? data->RandomAdd : IntPair{};
}

float RoundRewardConfig::GetWaveKillReward(Vesk::TypeResource type) const {
    const auto data = GetData(type);
    return data ? data->RewardKillWave : 0.0f;
}

std::int32_t RoundRewardConfig::GetDropLevel(Vesk::TypeResource type) const {
    const auto data = GetData(type);
    // The fallback is the largest int32, 2147483647, and not 0, since a low number would mean an
    // early drop and AUTO_DROP an immediate one.
    return data ? data->DropLevel : kMaxValue;
}

// An empty string means there is no template, so callers must test for it before using the id.
std::string RoundRewardConfig::GetRewardObj(Vesk::TypeResource type) const {
    const auto data = GetData(type);
    return data ? data->RewardPrefab : std::string();
}

std::string RoundRewardConfig::GetSpriteReward(Vesk::TypeResource type) const {
    const auto data = GetData(type);
    return data ? data->CurrencyIcon : std::string();
}

// Goes through the whole table without stopping at the first match, so duplicate rows stay in
// step. A currency without a row is left out silently, and no row is added. FromJson's lower
// bounds of 0 are not applied here, so the caller must pass amounts that keep to them.
void RoundRewardConfig::SetValue(Vesk::TypeResource type, std::int32_t win, std::int32_t lose,
                                 IntPair random, float waveReward) {
    for (CurrencyRewardData& data : _currencyRewards) {
        if (data.TypeResource == type) {
            data.MinWinReward = win;
            data.MinLoseReward = lose;
            data.RandomAdd = random;
            data.RewardKillWave = waveReward;
        }
    }
}

}  // namespace Vesk::Brimholds::Data
