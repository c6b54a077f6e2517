/*
 * Follows both towers of a battle from standing to fallen: the intact look, a short flash on a
 * hit, then the ruin and a fall effect. Find collects a tower and its two looks by object name,
 * and the test takes them through those states in order. The fatal hit has to come last, because
 * the flash is checked on the intact sprite that it hides.
 */
#include "BattleRun.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scenes/TowerBuilder.h"
#include "game/Tower/MainTower.h"

#include <optional>

namespace {

using BattleTesting::BattleRun;

constexpr std::uint64_t kSeed = 20261227;

struct TowerLook {
    Vesk::MainTower* tower = nullptr;
    engine::GameObject* intact = nullptr;
    engine::GameObject* ruin = nullptr;
};

TowerLook Find(BattleRun& run, const char* name) {
    engine::GameObject* root = run.ActiveScene().FindRoot(name);
    // EXPECT is used because gtest's ASSERT macros cannot return from a function with a result.
    // The empty look returned below makes the caller's ASSERT stop the test.
    EXPECT_NE(root, nullptr) << name;
    if (root == nullptr) {
        return {};
    }
    return {root->GetComponent<Vesk::MainTower>(), root->FindDescendant("Intact"),
            root->FindDescendant("Ruin")};
}

TEST(TowerLookTest, ATowerStandsIntactFlashesWhenHitAndFallsWithItsEffect) {
    BattleRun run(kSeed);
    for (const char* name : {"PlayerTower", "EnemyTower"}) {
        SCOPED_TRACE(name);
        const TowerLook look = Find(run, name);
        ASSERT_TRUE(look.tower && look.intact && look.ruin);
        EXPECT_TRUE(look.intact->ActiveInHierarchy());
        EXPECT_FALSE(look.ruin->ActiveInHierarchy()) << "the ruin stays hidden until the fall";

        const auto& sprite = *look.intact->GetComponent<engine::SpriteRenderer>();
        const engine::Colour before = sprite.GetColour();
        look.tower->Damagable()->TakeDamage(1.0f, std::nullopt, std::nullopt);
        // The flash shows in the effective colour, so the sprite's own colour, saved above, is
        // what it must return to.
        EXPECT_EQ(sprite.EffectiveColour(), Vesk::Scenes::TowerBuilder::kHitFlash);
        run.App().RunFor(Vesk::Scenes::TowerBuilder::kHitFlashSeconds + 0.1);
        EXPECT_EQ(sprite.EffectiveColour(), before) << "the flash is brief";

        look.tower->Damagable()->TakeDamage(1.0e6f, std::nullopt, std::nullopt);
        // No frame runs between the fatal hit and these checks, so the swap of looks has to happen
        // within TakeDamage.
        EXPECT_FALSE(look.intact->ActiveInHierarchy());
        EXPECT_TRUE(look.ruin->ActiveInHierarchy());
        const engine::GameObject* effect =
            run.ActiveScene().FindRoot(Vesk::Scenes::TowerBuilder::kFallEffect);
        ASSERT_NE(effect, nullptr) << "no fall effect played";
        EXPECT_TRUE(effect->ActiveInHierarchy());
        const engine::Vec3 towerAt = look.tower->GetTransform().Position();
        EXPECT_LT(engine::Vec3::Distance(effect->GetTransform().Position(), towerAt), 3.0f)
            << "the effect plays at the tower";
        // Both towers are tried, so the second sees the first one's effect back in its pool.
        run.App().RunFor(2.0);
    }
}

}  // namespace
