#pragma once
// What each persistent currency pays at the end of a battle: minimum amounts for a win and a loss,
// a random addition, a reward per cleared wave and the first level at which it drops, with the
// flying reward's template and icon. The data holds a row for every currency.

#include "engine/resources/JsonReader.h"
#include "game/Saves/Data/IntPair.h"
#include "game/Skills/Currency/TypeResource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vesk::Brimholds::Data {

class RoundRewardConfig {
public:
    // A drop level below every level: the currency drops from the first level on.
    static constexpr std::int32_t AUTO_DROP = -1;

    struct CurrencyRewardData {
        Vesk::TypeResource TypeResource = Vesk::TypeResource::Rubin;
        std::int32_t MinWinReward = 0;
        std::int32_t MinLoseReward = 0;
        // The random addition's range: x inclusive, y exclusive.
        IntPair RandomAdd;
        float RewardKillWave = 0.0f;
        std::int32_t DropLevel = AUTO_DROP;
        std::string RewardPrefab;
        std::string CurrencyIcon;

        [[nodiscard]] static CurrencyRewardData FromJson(const engine::JsonReader& reader);
    };

    RoundRewardConfig() = default;
    // Every currency has at least one row.
    [[nodiscard]] static RoundRewardConfig FromJson(const engine::JsonReader& reader);

    [[nodiscard]] const std::vector<CurrencyRewardData>& CurrencyRewards() const {
        return _currencyRewards;
    }
    // The first row of the currency; none, with a warning logged, when it has no row.
    [[nodiscard]] std::optional<CurrencyRewardData> GetData(Vesk::TypeResource type) const;
    // One field of GetData's row; a currency without a row pays nothing (0, an empty range, a
    // drop level no player reaches, no template or icon).
    [[nodiscard]] std::int32_t GeMintWinReward(Vesk::TypeResource type) const;
    [[nodiscard]] std::int32_t GetLoseWinReward(Vesk::TypeResource type) const;
    [[nodiscard]] IntPair GetRandomAdd(Vesk::TypeResource type) const;
    [[nodiscard]] float GetWaveKillReward(Vesk::TypeResource type) const;
    [[nodiscard]] std::int32_t GetDropLevel(Vesk::TypeResource type) const;
    [[nodiscard]] std::string GetRewardObj(Vesk::TypeResource type) const;
    [[nodiscard]] std::string GetSpriteReward(Vesk::TypeResource type) const;
    [[nodiscard]] std::int32_t ExpObjectsCount() const { return _expObjectsCount; }

    // Rewrites the amounts of every row of the currency (the balance-sheet import); the drop
    // level, template and icon stay.
    void SetValue(Vesk::TypeResource type, std::int32_t win, std::int32_t lose, IntPair random,
                  float waveReward);

private:
    std::vector<CurrencyRewardData> _currencyRewards;
    std::int32_t _expObjectsCount = 10;
};

}  // namespace Vesk::Brimholds::Data
