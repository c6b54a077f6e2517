#pragma once
// The battle's currency reward and chest: computed by the end panels from the result and the
// waves cleared, credited to the wallet once per battle, and kept for the reward screens until
// the next battle starts.

#include "game/RoundReward/Reward.h"
#include "game/Skills/Currency/TypeResource.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Vesk {
class IEnemyWaves;
}
namespace Vesk::Vesk_Brimholds::Skills {
class IResourceController;
}

namespace Vesk::Vesk_Brimholds::RoundReward {

class RewardCalculator;
class RewardChestCalculator;
class SelectedCurrencyController;

class RewardManager {
public:
    // Throws ArgumentNullError naming the first missing one ("rewardCalculator",
    // "rewardChestCalculator", "enemyAI", "resourceController", "selectedCurrencyController").
    RewardManager(std::shared_ptr<const RewardCalculator> rewardCalculator,
                  std::shared_ptr<const RewardChestCalculator> rewardChestCalculator,
                  std::shared_ptr<const IEnemyWaves> enemyAI,
                  std::shared_ptr<Skills::IResourceController> resourceController,
                  std::shared_ptr<const SelectedCurrencyController> selectedCurrencyController);

    // Queries.
    [[nodiscard]] bool Prepared() const { return _prepared; }
    [[nodiscard]] float Modifier() const { return _modifier; }
    // Set by Apply; cleared when the next battle starts.
    [[nodiscard]] bool IsApplied() const { return _applied; }
    // One entry per currency with a positive amount, in the order they entered.
    [[nodiscard]] std::vector<Reward> GetRewards() const;
    // Throws std::out_of_range naming the currency when the reward has no entry for it.
    [[nodiscard]] std::int32_t GetReward(TypeResource type) const;
    [[nodiscard]] int GetChestIndex() const { return _chestNum; }

    // Commands.
    void SetPrepared(bool prepared) { _prepared = prepared; }
    // Multiplies every amount computed from now on.
    void SetModifier(float modifier) { _modifier = modifier; }
    // PrepareCurrency, then marks the reward prepared.
    void Prepare(bool win);
    // Empties the map, then fills it. Once applied the map is kept as it is.
    void PrepareCurrency(bool win);
    // Adds this battle's amounts of the selected currencies to the map (a second call adds a
    // second amount). A win counts every wave, a loss the waves before the last one sent.
    void FilledRewardMap(bool win);
    // As FilledRewardMap with every wave counted, logging each amount.
    void FilledFullRewardMap(bool win);
    // The chest from the waves cleared (every wave when full).
    void PrepareChest(bool full);
    void PrepareChestCustomIndex(int num) { _chestNum = num; }
    // Credits every entry to the wallet, once per battle: later calls do nothing.
    void Apply();
    // Battle start: a prepared reward is cleared (map, chest 0, multiplier 1); the credit is
    // allowed again either way.
    void ResetValues();

private:
    void Fill(bool win, int killWaveCount, bool logAmounts);
    void AddToMap(TypeResource type, std::int32_t amount);

    std::shared_ptr<const RewardCalculator> _rewardCalculator;
    std::shared_ptr<const RewardChestCalculator> _rewardChestCalculator;
    std::shared_ptr<const IEnemyWaves> _enemyAI;
    std::shared_ptr<Skills::IResourceController> _resourceController;
    std::shared_ptr<const SelectedCurrencyController> _selectedCurrencyController;

    std::vector<std::pair<TypeResource, std::int32_t>> _rewardMap;
    int _chestNum = 0;
    bool _prepared = false;
    bool _applied = false;
    float _modifier = 1.0f;
};

}  // namespace Vesk::Vesk_Brimholds::RoundReward
