/*
 * Carries a battle's reward from calculation to payout. Prepare fills the map with an amount for
 * each selected currency, Apply adds those amounts to the resources, and ResetValues readies the
 * object for the next battle. Once _applied is set, Apply pays nothing more and Prepare leaves the
 * amounts alone; _prepared tells ResetValues whether there is a result to wipe.
 */
#include "game/RoundReward/RewardManager.h"

#include "engine/core/Log.h"
#include "game/Players/IEnemyWaves.h"
#include "game/RoundReward/RewardCalculator.h"
#include "game/RoundReward/RewardChestCalculator.h"
#include "game/RoundReward/SelectedCurrencyController.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utility/EnumMembers.h"

#include <algorithm>
#include <stdexcept>

namespace Vesk::Vesk_Brimholds::RoundReward {

RewardManager::RewardManager(
    std::shared_ptr<const RewardCalculator> rewardCalculator,
    std::shared_ptr<const RewardChestCalculator> rewardChestCalculator,
    std::shared_ptr<const IEnemyWaves> enemyAI,
    std::shared_ptr<Skills::IResourceController> resourceController,
    std::shared_ptr<const SelectedCurrencyController> selectedCurrencyController)
    : _rewardCalculator(std::move(rewardCalculator)),
      _rewardChestCalculator(std::move(rewardChestCalculator)),
      _enemyAI(std::move(enemyAI)),
      _resourceController(std::move(resourceController)),
      _selectedCurrencyController(std::move(selectedCurrencyController)) {
    if (!_rewardCalculator) {
        throw Utility::ArgumentNullError("rewardCalculator");
    }
    if (!_rewardChestCalculator) {
        throw Utility::ArgumentNullError("rewardChestCalculator");
    }
    if (!_enemyAI) {
        throw Utility::ArgumentNullError("enemyAI");
    }
    if (!_resourceController) {
        throw Utility::ArgumentNullError("resourceController");
    }
    if (!_selectedCurrencyController) {
        throw Utility::ArgumentNullError("selectedCurrencyController");
    }
}

std::vector<Reward> RewardManager::GetRewards() const {
    std::vector<Reward> rewards;
    rewards.reserve(_rewardMap.size());
    for (const auto& [type, amount] : _rewardMap) {
        // Keeps the order in which currencies first entered the map, which is a sequence of pairs
        // and not sorted by type.
        rewards.emplace_back(type, amount);
    }
    return rewards;
}

std::int32_t RewardManager::GetReward(TypeResource type) const {
    const auto found =
        std::ranges::find(_rewardMap, type, &std::pair<TypeResource, std::int32_t>::first);
    // Also the outcome for a selected currency whose amount came to 0, because AddToMap stores
    // positive amounts only.
    if (found == _rewardMap.end()) {
        throw std::out_of_range("RewardManager: no reward of currency " + Utility::EnumText(type));
    }
    return found->second;
}

void RewardManager::Prepare(bool win) {
    PrepareCurrency(win);
    _prepared = true;
}

void RewardManager::PrepareCurrency(bool win) {
    if (_applied) {
        return;
    }
    // AddToMap sums, so without this a second Prepare would add to the first result instead of
    // replacing it.
    _rewardMap.clear();
    FilledRewardMap(win);
}

void RewardManager::FilledRewardMap(bool win) {
    // A loss before the first wave counts no wave.
    const int killWaveCount =
        win ? _enemyAI->WavesCount() : std::max(0, _enemyAI->CurrentWave() - 1);
    Fill(win, killWaveCount, false);
}

void RewardManager::FilledFullRewardMap(bool win) {
    // Adds to what the map already holds: a currency at 20 that calculates to 30 ends at 50.
    Fill(win, _enemyAI->WavesCount(), true);
}

void RewardManager::PrepareChest(bool full) {
    const int all = _enemyAI->WavesCount();
    // When full is set both arguments are equal, which gives chest 3.
    _chestNum = _rewardChestCalculator->GetChestIndex(full ? all : _enemyAI->CurrentWave(), all);
}

void RewardManager::Apply() {
    if (_applied) {
        return;
    }
    // Set before the loop, so a call to Apply made while resources are being added pays nothing
    // twice.
    _applied = true;
    for (const auto& [type, amount] : _rewardMap) {
        _resourceController->Add(type, amount);
    }
}

void RewardManager::ResetValues() {
    // Cleared ahead of the early return, so payout is unlocked even when nothing was prepared; in
    // that case the map, chest number and modifier stay as they are.
    _applied = false;
    if (!_prepared) {
        return;
    }
    _rewardMap.clear();
    _chestNum = 0;
    _modifier = 1.0f;
    _prepared = false;
}

void RewardManager::Fill(bool win, int killWaveCount, bool logAmounts) {
    for (const TypeResource type : _selectedCurrencyController->GetTypes()) {
        const std::int32_t amount =
            _rewardCalculator->Calculate(type, win, killWaveCount, _modifier);
        if (logAmounts) {
            engine::Log::Info("Reward value {0}", amount);
        }
        AddToMap(type, amount);
    }
}

void RewardManager::AddToMap(TypeResource type, std::int32_t amount) {
    if (amount <= 0) {
        return;
    }
    const auto found =
        std::ranges::find(_rewardMap, type, &std::pair<TypeResource, std::int32_t>::first);
    if (found == _rewardMap.end()) {
        _rewardMap.emplace_back(type, amount);
    } else {
        // A currency listed twice in the selection is calculated twice and paid as one sum.
        found->second += amount;
    }
}

}  // namespace Vesk::Vesk_Brimholds::RoundReward
