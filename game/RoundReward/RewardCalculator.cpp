/*
 * Works out one currency's payout as (random addition + result minimum + wave bonus) x modifier.
 * Rounding happens twice, on the wave bonus and on the final product.
 */
#include "game/RoundReward/RewardCalculator.h"

#include "engine/core/Random.h"
#include "game/Configs/Upgrades/RoundRewardConfig.h"
#include "game/Utility/ArgumentNullError.h"

#include <cmath>
#include <utility>

namespace Vesk::Vesk_Brimholds::RoundReward {

namespace {

// nearbyint in the default rounding mode sends halves to the even neighbour.
std::int32_t RoundHalfEven(float value) {
    // Rounds before the cast, because the cast alone would cut the fraction off.
    return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace

RewardCalculator::RewardCalculator(
    std::shared_ptr<const Brimholds::Data::RoundRewardConfig> roundRewardConfig,
    engine::Random& random)
    : _roundRewardConfig(std::move(roundRewardConfig)), _random(&random) {
    if (!_roundRewardConfig) {
        throw Utility::ArgumentNullError("roundRewardConfig");
    }
}

std::int32_t RewardCalculator::Calculate(TypeResource typeResource, bool isWin, int killWaveCount,
                                         float modifier) const {
    const Brimholds::Data::IntPair range = _roundRewardConfig->GetRandomAdd(typeResource);
    // Range gives x when y <= x.
    const int random = _random->Range(range.x, range.y);
    const std::int32_t base = isWin ? _roundRewardConfig->GeMintWinReward(typeResource)
                                    : _roundRewardConfig->GetLoseWinReward(typeResource);
    // Tested after the random call, so a currency that pays nothing still makes its draw.
    if (base == 0) {
        return 0;
    }
    const float waveProduct =
        _roundRewardConfig->GetWaveKillReward(typeResource) * static_cast<float>(killWaveCount);
    // For example, 0.5 per wave over 5 waves is 2.5, rounded to 2. With a random 3 and a base of
    // 10 the sum is 15, and a modifier of 1.5 makes 22.5, paid as 22.
    const std::int32_t waves = RoundHalfEven(waveProduct);
    const float total = static_cast<float>(random + base + waves) * modifier;
    return RoundHalfEven(total);
}

}  // namespace Vesk::Vesk_Brimholds::RoundReward
