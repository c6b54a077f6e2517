// A saved skill that the skill collection no longer has is dropped from the skills record and
// refunded in rubies once per run, after the five records have been written back.

#include "ProfileWorld.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using profile_testing::ProfileWorld;
using profile_testing::SaveText;
using saves_testing::SaveFolder;
using Vesk::TypeResource;

// Costs [100, 200, 300], one skill bought, a removed skill at level 3 and a kept one.
std::string SaveWithRemovedSkill() {
    return SaveText({{"ResourceControllerKey",
                      R"({"CurrentVersion": 2, "Resources": {"Rubin": 10}, "LastAddedValue": {}})"},
                     {"SpellBuyCount", R"({"CurrentVersion": 1, "BuyCount": 1})"},
                     {"Spells_key", R"({"CurrentVersion": 1, "Skills": [
             {"ID": "Removed", "IsOpen": true, "Level": 3},
             {"ID": "1", "IsOpen": true, "Level": 2}]})"}});
}

TEST(RefundTest, ARemovedSkillGivesBackThePricesOfItsLevelsOnce) {
    SaveFolder folder;
    folder.Open(SaveWithRemovedSkill());
    ProfileWorld world(folder);
    engine::LogCapture log;

    const auto profile = world.MakeProfile();

    // 200 + 100 + 100: the last three purchases priced at buy count 1.
    EXPECT_EQ(world.wallet->Get(TypeResource::Rubin), 410);
    EXPECT_EQ(world.wallet->GetLastAddedValue(TypeResource::Rubin, 5), std::vector<int>{400});
    const json onDisk = folder.OnDisk();
    EXPECT_EQ(onDisk["ResourceControllerKey"]["value"]["Resources"]["Rubin"], 410);
    EXPECT_EQ(onDisk["Spells_key"]["value"]["Skills"],
              json::parse(R"([{"ID": "1", "IsOpen": true, "Level": 2}])"));
    EXPECT_TRUE(log.Contains(R"(Saved skill "Removed" no longer exists; refunding 400 rubies)"));

    // The skills record loads again and the queue runs again: nothing more is paid.
    (void)world.skillSaveManager->LoadSkills();
    profile->InvokeDeferredActions();
    EXPECT_EQ(world.wallet->Get(TypeResource::Rubin), 410);
}

TEST(RefundTest, TheRefundIsPaidAfterTheRecordsHaveBeenSavedBack) {
    SaveFolder folder;
    folder.Open(SaveWithRemovedSkill());
    ProfileWorld world(folder);
    json fileAtPayment;
    world.wallet->ResChangedEvent().AddListener(
        engine::ListenerKey(&world, 1),
        [&](std::int32_t, TypeResource) { fileAtPayment = folder.OnDisk(); });

    (void)world.MakeProfile();

    ASSERT_FALSE(fileAtPayment.is_null());
    EXPECT_EQ(fileAtPayment["Spells_key"]["value"]["Skills"].size(), 1u);
    EXPECT_TRUE(fileAtPayment.contains("TowerUpgrade"));
    EXPECT_TRUE(fileAtPayment.contains("General"));
}

TEST(RefundTest, AnotherProfileInTheSameRunRefundsNothingMore) {
    SaveFolder folder;
    folder.Open(SaveWithRemovedSkill());
    ProfileWorld world(folder);
    (void)world.MakeProfile();
    world.skillsRepository->Save({1, {{"Removed", true, 3}}});

    (void)world.MakeProfile();

    EXPECT_EQ(world.wallet->Get(TypeResource::Rubin), 410);
    EXPECT_EQ(world.deferred->Count(), 0u);
}

TEST(RefundTest, TheNextRunRefundsASkillThatCameBack) {
    SaveFolder folder;
    folder.Open(SaveWithRemovedSkill());
    {
        ProfileWorld firstRun(folder);
        (void)firstRun.MakeProfile();
        firstRun.skillsRepository->Save({1, {{"Removed", true, 1}}});
    }
    ProfileWorld secondRun(folder);
    (void)secondRun.MakeProfile();

    // Level 1 at buy count 1: one price, 200.
    EXPECT_EQ(secondRun.wallet->Get(TypeResource::Rubin), 610);
}

}  // namespace
