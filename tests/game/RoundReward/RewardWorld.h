/*
 * Wires the real reward services together so that a test changes only their inputs: table rows,
 * level and waves. The services share config, selection, wallet and waves through shared pointers,
 * so a change made through the world is seen by the manager and the selector. Call StartBattle
 * before preparing a reward, because the manager pays the currencies selected there. The level and
 * the wave values may be set after construction, since they are read when a choice or computation
 * is made.
 */
#pragma once
// The round-reward services over a temporary save file: a reward table written by the test, a
// wallet and the saved level, the run's random source and enemy waves the test sets by hand.

#include "engine/core/Random.h"
#include "engine/resources/JsonReader.h"
#include "game/Configs/Upgrades/RoundRewardConfig.h"
#include "game/Data/GeneralManager.h"
#include "game/Players/IEnemyWaves.h"
#include "game/RoundReward/CurrencySelector.h"
#include "game/RoundReward/RewardCalculator.h"
#include "game/RoundReward/RewardChestCalculator.h"
#include "game/RoundReward/RewardManager.h"
#include "game/RoundReward/SelectedCurrencyController.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Saves/SaveFolder.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Skills/Currency/ResourceSaveHelper.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace reward_testing {

namespace Data = Vesk::Brimholds::Data;
namespace RoundReward = Vesk::Vesk_Brimholds::RoundReward;
namespace Skills = Vesk::Vesk_Brimholds::Skills;
namespace Repositories = Vesk::Brimholds::Saves::Repositories;
using Vesk::TypeResource;

// Stands in for the enemy side. The getters return the public fields as they are at the time of
// the call, so a test can move the battle on between two steps.
class FakeWaves final : public Vesk::IEnemyWaves {
public:
    [[nodiscard]] int WavesCount() const override { return wavesCount; }
    [[nodiscard]] int CurrentWave() const override { return currentWave; }

    int wavesCount = 3;
    int currentWave = 0;
};

// One reward row: {MinWin, MinLose, RandomAdd (x, y), RewardKillWave, DropLevel}.
struct Row {
    // Paid on a win before waves and modifier; zero makes the whole reward zero, whatever the
    // waves would add.
    int minWin = 0;
    // The same for a loss, so a row that leaves it at 0 pays nothing when the round is lost.
    int minLose = 0;
    // Start of the random addition, included in the range. It is also the result when the range is
    // empty or reversed: 7 to 3 adds 7.
    int randomX = 0;
    // End of the range, excluded. The default 0 to 1 can therefore only add 0, which keeps amounts
    // fixed unless a test sets a range.
    int randomY = 1;
    // Amount for each counted wave; the product with the wave count is rounded to a whole number,
    // halves to even.
    float killWave = 0.0f;
    // Lowest level at which the currency is selected. The default of -1 is met from level 0 on.
    int dropLevel = -1;
};

// A reward table where every currency pays nothing and never drops, except the given rows.
inline std::shared_ptr<Data::RoundRewardConfig> MakeConfig(
    const std::vector<std::pair<TypeResource, Row>>& rows) {
    nlohmann::json table = nlohmann::json::array();
    // Writes one entry for each enum member, so the table follows the enum's order and not that of
    // the given rows.
    for (const auto& member : Vesk::Utility::MembersOf<TypeResource>()) {
        // 999 is far above the levels used by the tests, so a currency without a given row is not
        // selected.
        Row row{.dropLevel = 999};
        for (const auto& [type, given] : rows) {
            if (type == member.value) {
                // The search goes on after a match, so if a type is given twice the last row wins.
                row = given;
            }
        }
        // A braced list of pairs that each begin with a string becomes a JSON object in nlohmann,
        // which gives RandomAdd its x and y keys.
        table.push_back({{"TypeResource", std::string(member.name)},
                         {"MinWinReward", row.minWin},
                         {"MinLoseReward", row.minLose},
                         {"RandomAdd", {{"x", row.randomX}, {"y", row.randomY}}},
                         {"RewardKillWave", row.killWave},
                         {"DropLevel", row.dropLevel},
                         {"RewardPrefab", "Fx/Orb"},
                         {"CurrencyIcon", "Currency/" + std::string(member.name)}});
    }
    const nlohmann::json document{{"CurrencyRewards", table}, {"ExpObjectsCount", 10}};
    return std::make_shared<Data::RoundRewardConfig>(
        Data::RoundRewardConfig::FromJson(engine::JsonReader(document, "RoundReward.json")));
}

// Members are initialized in the order they are declared, and later ones use earlier ones, so
// moving a declaration can hand a null pointer to a service. The save folder comes first and is
// therefore destroyed last, after the objects built over it.
class RewardWorld {
public:
    explicit RewardWorld(const std::vector<std::pair<TypeResource, Row>>& rows, int level = 0)
        : config(MakeConfig(rows)) {
        // Runs after the selector has been built; the new level still counts because Select reads
        // it when called.
        generalManager->SetCurrentLevel(level);
    }

    // The battle-start calls: reset, empty the selection, choose the currencies.
    void StartBattle() {
        manager->ResetValues();
        selected->ResetValues();
        (void)selector->Select();
    }

    saves_testing::SaveFolder folder;
    std::shared_ptr<Vesk::SaveRepositoryManager> saves = folder.Open();
    std::shared_ptr<Skills::ResourceController> wallet =
        std::make_shared<Skills::ResourceController>(std::make_shared<Skills::ResourceSaveHelper>(
            std::make_shared<Repositories::CurrencySaveRepository>(saves)));
    std::shared_ptr<Data::GeneralManager> generalManager = std::make_shared<Data::GeneralManager>(
        std::make_shared<Repositories::GeneralSaveRepository>(saves));
    std::shared_ptr<Data::RoundRewardConfig> config;
    // Fixed seed, so draws repeat from run to run. The calculator test builds its twin with the
    // same 7, and both must change together.
    engine::Random random{7};
    std::shared_ptr<FakeWaves> waves = std::make_shared<FakeWaves>();
    std::shared_ptr<RoundReward::SelectedCurrencyController> selected =
        std::make_shared<RoundReward::SelectedCurrencyController>();
    std::shared_ptr<RoundReward::CurrencySelector> selector =
        std::make_shared<RoundReward::CurrencySelector>(selected, config, generalManager);
    std::shared_ptr<RoundReward::RewardCalculator> calculator =
        std::make_shared<RoundReward::RewardCalculator>(config, random);
    std::shared_ptr<RoundReward::RewardManager> manager =
        std::make_shared<RoundReward::RewardManager>(
            calculator, std::make_shared<RoundReward::RewardChestCalculator>(config), waves, wallet,
            selected);
};

}  // namespace reward_testing
