// The asset cache hands out one instance per file and keeps nothing of a load that failed.

#include "AssetFolder.h"

#include "engine/resources/AssetError.h"
#include "game/Configs/AssetCache.h"
#include "game/Configs/Cube/BattleExpLevelsConfig.h"
#include "game/Configs/Cube/PlayerTowerConfig.h"
#include "game/Configs/GameBalance.h"
#include "game/Unit/UnitConfig.h"

#include <gtest/gtest.h>

namespace {

using configs_testing::AssetFolder;
using Vesk::Brimholds::Data::AssetCache;

TEST(AssetCacheTest, OneFileIsOneInstanceOfOneKind) {
    AssetFolder folder;
    AssetCache cache(folder.Resources());
    const auto first = cache.Get<Vesk::Brimholds::Data::PlayerTowerConfig>("balance/PlayerTower");
    EXPECT_EQ(cache.Get<Vesk::Brimholds::Data::PlayerTowerConfig>("balance/PlayerTower"), first);
    EXPECT_THROW(
        (void)cache.Get<Vesk::Brimholds::Data::BattleExpLevelsConfig>("balance/PlayerTower"),
        engine::AssetError);
}

TEST(AssetCacheTest, FailedLoadIsNotHandedOutHalfResolved) {
    AssetFolder folder;
    folder.Apply({"GameBalance", "/Levels/5/EnemiesWaves/0/Propirties/0/UnitConfig", "Dragon"});
    AssetCache cache(folder.Resources());
    const auto load = [&cache] { (void)Vesk::Brimholds::Data::GameBalance::Load(cache); };
    EXPECT_THROW(load(), engine::AssetError);
    // Asked again, the cache reads the file again and fails again.
    EXPECT_THROW(load(), engine::AssetError);
    // The parts read before the failure are whole assets and stay shared.
    EXPECT_NE(cache.Get<Vesk::UnitConfig>("units/Warrior"), nullptr);
}

}  // namespace
