/*
 * Checks that a unit config becomes a complete template object with the right unit class, model
 * sets, sprite, anchors and health bar. Most tests build a template straight from JSON, either a
 * shipped asset or a small generated one, and inspect its components. One spawns an instance to
 * see that its references were moved over to the copy. The last covers configs that must be
 * refused with a message naming the unit.
 */
#include "game/Unit/UnitTemplateBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "UnitFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Unit/MeleeUnit.h"
#include "game/Unit/RangeUnit.h"
#include "game/Unit/SupportUnit.h"
#include "game/Unit/UnitAnimator.h"

namespace {

using UnitTesting::ReadConfig;
using Vesk::UnitTemplateBuilder;

// A missing file leaves the stream empty, which makes the parser throw instead of giving an empty
// config.
nlohmann::json LoadUnitJson(const std::string& name) {
    std::ifstream file(std::filesystem::path(BRIMHOLDS_ASSETS_DIR) / "units" / (name + ".json"));
    return nlohmann::json::parse(file);
}

class UnitTemplateBuilderTest : public UnitTesting::UnitFixture {};

TEST_F(UnitTemplateBuilderTest, ARangedTypeGetsItsModelsAnchorsAndBulletSpawn) {
    // Must stay in scope for the whole test: the unit, sprite and bar below are reached through
    // raw pointers and references into this template.
    const auto templ = Builder().Build(ReadConfig(LoadUnitJson("Archer")));
    ASSERT_EQ(templ->Name(), "Archer");
    auto* unit = templ->GetComponent<Vesk::RangeUnit>();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->BulletSpawnPoint().Get(), nullptr);
    EXPECT_EQ(unit->Design().ModelData.size(), 2u);
    EXPECT_EQ(unit->Design().DieClip, std::vector<std::string>{"Death"});
    EXPECT_EQ(unit->Design().HitClip, "Shot");
    const auto* sprite =
        unit->Design().ModelData[0].Model()->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->SpriteId(), "Unit/Archer");
    // Untinted until a side dresses it, standing on the ground at the figure's size.
    EXPECT_EQ(sprite->GetColour(), engine::Colour::White());
    EXPECT_EQ(sprite->Size(), (engine::Vec2{2.2f, 2.2f}));
    // The pivot is the middle of the lower edge, so a local position of zero puts the feet on the
    // ground.
    EXPECT_EQ(sprite->Pivot(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(sprite->GetTransform().LocalPosition(), engine::Vec3{});
    // The bar floats just over the figure's head.
    const float bar = unit->Design().SpawnHealthBar->GetTransform().LocalPosition().y;
    EXPECT_GT(bar, 2.2f);
    EXPECT_LT(bar, 2.7f);
}

TEST_F(UnitTemplateBuilderTest, ALargerFigureRaisesItsAnchorsWithIt) {
    nlohmann::json json = UnitTesting::UnitJson("Ogre", "Melee");
    // The bar has to follow this size. At the height used for a 2.2 figure, below 2.7, it would
    // sit inside a figure 3 units tall.
    json["Template"]["ModelSize"] = 3.0;
    const auto templ = Builder().Build(ReadConfig(json));
    const auto& design = templ->GetComponent<Vesk::Unit>()->Design();
    EXPECT_EQ(design.ModelData[0].Model()->GetComponent<engine::SpriteRenderer>()->Size(),
              (engine::Vec2{3.0f, 3.0f}));
    EXPECT_GT(design.SpawnHealthBar->GetTransform().LocalPosition().y, 3.0f);
}

TEST_F(UnitTemplateBuilderTest, EachKindGetsItsUnitClass) {
    const auto melee = Builder().Build(ReadConfig(UnitTesting::UnitJson("A", "Melee")));
    const auto support = Builder().Build(ReadConfig(UnitTesting::UnitJson("B", "Support")));
    EXPECT_NE(melee->GetComponent<Vesk::UnitSystem::MeleeUnit>(), nullptr);
    // The negative check shows that the kind selects one class and does not simply add them all.
    EXPECT_EQ(melee->GetComponent<Vesk::UnitSystem::SupportUnit>(), nullptr);
    EXPECT_NE(support->GetComponent<Vesk::UnitSystem::SupportUnit>(), nullptr);
}

TEST_F(UnitTemplateBuilderTest, AnInstanceShowsOnlyTheBalancesModelSet) {
    Vesk::Unit& unit = SpawnReady();
    const auto& models = unit.Design().ModelData;
    // Both sets are present in the instance and only one is active, so the choice is made by
    // switching objects on or off, not by leaving a set out.
    ASSERT_EQ(models.size(), 2u);
    EXPECT_TRUE(models[0].Model()->ActiveSelf());
    EXPECT_FALSE(models[1].Model()->ActiveSelf());
    // References point into the instance, not the template.
    EXPECT_EQ(unit.Animator().Get(), models[0].UnitAnimator().Get());
    EXPECT_EQ(models[0].Model()->Parent(), &unit.GetGameObject());
    EXPECT_EQ(&unit.SpawnHealthBar()->GetGameObject(),
              unit.GetGameObject().FindDescendant("HealthBar"));
    EXPECT_FLOAT_EQ(unit.Container().SizeHealthbar.y, 0.12f);
}

TEST_F(UnitTemplateBuilderTest, BadTemplatesAreRefusedWithTheirName) {
    EXPECT_THROW(
        {
            try {
                (void)Builder().Build(ReadConfig(LoadUnitJson("Gold")));
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Unit \"Gold\" has no template and cannot be built");
                throw;
            }
        },
        std::invalid_argument);

    Vesk::UnitTemplateAssets assets;
    // Finds no effect under any name, so the first one the config asks for must stop the build.
    assets.Effect = [](const std::string&) { return engine::Ref<engine::GameObject>(); };
    const UnitTemplateBuilder builder(_runtime, Vesk::ModelType::DefaultBH, Links(), assets);
    try {
        (void)builder.Build(ReadConfig(UnitTesting::UnitJson("Footman", "Melee")));
        // Reached only if the build succeeds. It records a failure and returns from the test,
        // without throwing into the catch below.
        FAIL() << "an unknown effect was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unit \"Footman\": unknown effect \"Fx/Spark\"");
    }
}

}  // namespace
