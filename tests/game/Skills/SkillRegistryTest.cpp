// The skills of the collection as the scene makes them: one per config through the first factory,
// each reading ownership and level from the record, registered in order and found by id and kind;
// the checked level value; the animation stand-in; the factories' refusals.

#include "SkillsWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/Skills/SkillFactoryForTestArena.h"
#include "game/Skills/SkillFormOpenAnim.h"
#include "game/Skills/SkillImplementation/Skills.h"
#include "game/Skills/SkillKindRules.h"
#include "game/Unit/IAction.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utility/EnumMembers.h"
#include "game/Utility/InvalidCastError.h"
#include "game/Utility/NotImplementedError.h"

namespace skills_testing {
namespace {

using Skills::SkillType;

// The record owns three skills: "47" at level 5, the highest, "41" at 2 and "43" at 1. Nothing is
// registered yet, so a test that looks skills up by id or kind calls CreateAll first, while a lone
// skill can come from Make, which does not register it. ui stands before world because world's
// initialiser takes its root.
class SkillRegistryTest : public ::testing::Test {
protected:
    UiRootScene ui;
    SkillsWorld world{SkillsSave(R"({"ID": "47", "IsOpen": true, "Level": 5},
                                    {"ID": "41", "IsOpen": true, "Level": 2},
                                    {"ID": "43", "IsOpen": true, "Level": 1})"),
                      ui.Root()};
};

TEST_F(SkillRegistryTest, EverySkillIsMadeInCollectionOrderAndFoundByIdAndKind) {
    world.CreateAll();
    const auto all = world.registry->GetAllSpell();
    const auto configs = world.profile.skillCollection->Spells();
    ASSERT_EQ(all.size(), configs.size());
    // Configs are compared as pointers, so each skill must hold the very config at its place in
    // the collection, not an equal copy.
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->SkillConfig(), configs[i]);
        EXPECT_EQ(all[i]->UId(), configs[i]->UId());
    }

    const auto& secondWind = world.registry->GetSkillById("47");
    EXPECT_EQ(secondWind->SkillConfig()->SkillType(), SkillType::SeconWind);
    EXPECT_NE(std::dynamic_pointer_cast<Skills::SecondWindSkill>(secondWind), nullptr);
    EXPECT_EQ(world.registry->GetSpellByType(SkillType::SeconWind), secondWind);
    EXPECT_TRUE(world.registry->HasSkill(*world.Config(SkillType::FirstAid)));
    EXPECT_EQ(world.registry->GetSkillById("12")->UId(), "12");

    // Ownership and level come from the record.
    EXPECT_TRUE(secondWind->IsOpen());
    EXPECT_EQ(secondWind->Level(), 5);
    EXPECT_EQ(world.registry->GetSkillById("41")->Level(), 2);
    EXPECT_EQ(world.registry->GetSkillById("43")->Level(), 1);
    // Only the skill at the highest level is left out of the offers.
    const auto belowMax = world.registry->GetAllSpellWithoutLevelMax();
    // Of the levels 5, 2 and 1 in the record only the 5 of "47" is at the top, so the list is one
    // shorter. The next check shows which skill went.
    EXPECT_EQ(belowMax.size(), all.size() - 1);
    EXPECT_TRUE(std::none_of(belowMax.begin(), belowMax.end(),
                             [&](const auto& skill) { return skill == secondWind; }));
}

TEST_F(SkillRegistryTest, UnknownIdsAndKindsAndRepeatedIdsAreRefusedByName) {
    world.CreateAll();
    const std::size_t count = world.registry->GetAllSpell().size();
    try {
        (void)world.registry->GetSkillById("40");
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("\"40\""), std::string::npos) << error.what();
    }
    // A registry with nothing added throws for a kind it lacks, whereas the selected skills answer
    // null for a kind not in play. Callers of the registry therefore cannot test for null.
    Skills::SkillManager empty;
    try {
        (void)empty.GetSpellByType(SkillType::Revive);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("Revive"), std::string::npos) << error.what();
    }

    // A second skill under a registered id changes neither the list nor the lookups.
    const auto first = world.registry->GetSkillById("48");
    // Make builds a new object from the same config, so it shares the id "48" but is not the same
    // pointer as first. The checks below can thus tell whether it took the registered skill's
    // place.
    const auto repeat = world.Make(SkillType::Revive);
    try {
        world.registry->AddSpell(repeat);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("\"48\""), std::string::npos) << error.what();
    }
    EXPECT_EQ(world.registry->GetAllSpell().size(), count);
    EXPECT_EQ(world.registry->GetSkillById("48"), first);
    EXPECT_EQ(world.registry->GetSpellByType(SkillType::Revive), first);
}

TEST_F(SkillRegistryTest, AnUnownedSkillStaysClosedAtLevelZeroAndHasNoValue) {
    const auto skill = world.Make(SkillType::MultiShot);
    // One counter serves both events: a level adds 1 and an opening adds 10, so the 15 further
    // down means one opening and five levels.
    int raised = 0;
    skill->LevelIncreasedEvent().AddListener(engine::ListenerKey(this, 1), [&raised] { ++raised; });
    skill->OpenedEvent().AddListener(engine::ListenerKey(this, 2), [&raised] { raised += 10; });

    EXPECT_FALSE(skill->IsOpen());
    EXPECT_EQ(skill->Level(), 0);
    // While the skill is closed a raise is dropped without an error or an event; it has to be
    // opened first.
    skill->IncreaseLevel();
    EXPECT_EQ(skill->Level(), 0);
    EXPECT_EQ(raised, 0);
    // LevelValue is reached through SkillBase, hence the cast. Level 0 has no value, and the error
    // names both the kind and the level.
    try {
        (void)std::dynamic_pointer_cast<Skills::SkillBase>(skill)->LevelValue();
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("MultiShot"), std::string::npos) << text;
        EXPECT_NE(text.find("level 0"), std::string::npos) << text;
    }

    skill->Open();
    skill->Open();
    EXPECT_EQ(raised, 10) << "opening an open skill raises nothing";
    for (int level = 1; level <= 5; ++level) {
        skill->IncreaseLevel();
        EXPECT_EQ(skill->Level(), level);
    }
    EXPECT_EQ(raised, 15);
    const auto* base = dynamic_cast<const Skills::SkillBase*>(skill.get());
    // Levels count from 1 and the row from 0, so level 5 reads ValuesForLevel at index 4.
    EXPECT_FLOAT_EQ(base->LevelValue(),
                    skill->SkillConfig()->GetStats().front().ValuesForLevel.at(4));
    // The skill does not stop at the last level by itself: this raise is accepted, and it is the
    // lookup that fails, past the end of the row.
    skill->IncreaseLevel();
    EXPECT_THROW((void)base->LevelValue(), std::out_of_range) << "past the row";
}

TEST_F(SkillRegistryTest, TheAnimationStandInShowsTheChosenLevelAndChangesNothing) {
    world.CreateAll();
    using Anim = Skills::SkillFormOpenAnim::SkillForAnimType;
    // "43" is at level 1, "41" at level 2.
    const struct {
        const char* id;
        Anim type;
        int shown;
    } cases[] = {{"43", Anim::Previous, 0},      {"43", Anim::Default, 1}, {"43", Anim::Current, 1},
                 {"41", Anim::Previous, 1},      {"41", Anim::Default, 1}, {"41", Anim::Current, 2},
                 {"41", static_cast<Anim>(7), 0}};
    // Previous shows the wrapped level less one (2 gives 1, 1 gives 0), Default shows 1 for both
    // skills, Current shows the level itself, and a value outside the enum, here 7, shows 0.
    for (const auto& row : cases) {
        const auto& wrapped = world.registry->GetSkillById(row.id);
        const int level = wrapped->Level();
        Skills::SkillFormOpenAnim anim(wrapped, row.type);
        EXPECT_EQ(anim.Level(), row.shown) << row.id << " " << static_cast<int>(row.type);
        EXPECT_EQ(anim.UId(), "");
        EXPECT_EQ(anim.SkillConfig(), wrapped->SkillConfig());
        EXPECT_TRUE(anim.IsOpen());
        anim.IncreaseLevel();
        EXPECT_EQ(wrapped->Level(), level) << "the stand-in changes nothing";
    }
    EXPECT_THROW(Skills::SkillFormOpenAnim(nullptr, Anim::Default), std::invalid_argument);
}

TEST_F(SkillRegistryTest, KindsWithoutAnEffectLeaveEverySlotAsItIs) {
    world.CreateAll();
    // A null action is enough, since the test asks only that the slot comes back as it was given.
    const auto action = std::shared_ptr<Vesk::UnitSystem::IAction>();
    for (const auto& skill : world.registry->GetAllSpell()) {
        const SkillType kind = skill->SkillConfig()->SkillType();
        // Kinds with a required trigger are the ones that have an effect, so they are passed over
        // and only the rest must leave the slots alone.
        if (Skills::SkillKindRules::RequiredTrigger(kind)) {
            continue;
        }
        SCOPED_TRACE(Vesk::Utility::EnumText(kind));
        // No object lives at this address; only the pointer's value is compared, and a skill that
        // dereferenced it would cause undefined behaviour. The deleter is empty because there is
        // nothing to free.
        const auto damagable = std::shared_ptr<Vesk::IDamagable>(
            reinterpret_cast<Vesk::IDamagable*>(0x10), [](Vesk::IDamagable*) {});
        EXPECT_EQ(skill->WrapDamagable(damagable, {}), damagable);
        EXPECT_EQ(skill->WrapAction(action, {}), action);
        EXPECT_THROW((void)skill->SkillConfig()->GetCooldown(), Vesk::Utility::NotImplementedError);
    }
}

TEST_F(SkillRegistryTest, TheUiKindsNeedARootAndTheArenaFactoryHasNone) {
    // Takes the same services as the world's factory but no UI root, so the two kinds that need
    // one are refused in Create, by name, while Revive, which needs none, is still made.
    Skills::SkillFactoryForTestArena arena(world.owned, world.levels, world.links);
    for (const SkillType kind : {SkillType::ShieldWall, SkillType::SeconWind}) {
        try {
            (void)arena.Create(world.Config(kind));
            ADD_FAILURE() << "no error for " << Vesk::Utility::EnumText(kind);
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(Vesk::Utility::EnumText(kind)),
                      std::string::npos)
                << error.what();
        }
    }
    EXPECT_NE(std::dynamic_pointer_cast<Skills::ReviveSkill>(
                  arena.Create(world.Config(SkillType::Revive))),
              nullptr);
}

TEST_F(SkillRegistryTest, AConfigBuildsOnlyFromAContainerHoldingItsOwnClass) {
    Skills::SkillContainer container =
        world.factory->CreateContainer(world.Config(SkillType::Revive));
    // The refused attempt comes first and leaves the container usable: the same one then builds
    // the Revive skill.
    EXPECT_THROW((void)world.Config(SkillType::MultiShot)->GetImplementation(container),
                 Vesk::Utility::InvalidCastError);
    EXPECT_NE(std::dynamic_pointer_cast<Skills::ReviveSkill>(
                  world.Config(SkillType::Revive)->GetImplementation(container)),
              nullptr);
}

TEST_F(SkillRegistryTest, TheCreatorNeedsAFactoryAndChecksItsArguments) {
    // An empty factory list passes the constructor and fails only in CreateAll, at a config that
    // no factory takes.
    const Skills::SkillCreator none({}, world.profile.skillCollection);
    try {
        (void)none.CreateAll();
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Not found spell factory for type MidasTouch");
    }
    // Gives the name of the refused argument, or "none" when the constructor accepts both. The
    // last return spells out std::string because all returns of a lambda without a stated return
    // type must agree.
    const auto missing = [](std::vector<std::shared_ptr<Skills::ISkillFactory>> factories,
                            std::shared_ptr<const Skills::SkillCollectionConfig> collection) {
        try {
            const Skills::SkillCreator creator(std::move(factories), std::move(collection));
        } catch (const Vesk::Utility::ArgumentNullError& error) {
            return error.ParamName();
        }
        return std::string("none");
    };
    // A null inside the list is reported under the name of the list itself.
    EXPECT_EQ(missing({nullptr}, world.profile.skillCollection), "factories");
    EXPECT_EQ(missing({world.factory}, nullptr), "spellCollectionConfig");
}

// A config outside the collection makes a plain skill of whatever kind its asset names.
TEST_F(SkillRegistryTest, TheCooldownConfigMakesAPlainSkill) {
    nlohmann::json asset = nlohmann::json::parse(testing_support::ReadText(
        std::filesystem::path(BRIMHOLDS_ASSETS_DIR) / "skills" / "TimeWarp.json"));
    // Built directly as its own class and not looked up in the collection, yet the world's factory
    // accepts it.
    const auto config = std::make_shared<Vesk::CooldownSkillConfig>(
        engine::JsonReader(asset, "skills/TimeWarp.json"));
    const auto skill = world.factory->Create(config);
    EXPECT_NE(std::dynamic_pointer_cast<Vesk::CooldownSkill>(skill), nullptr);
    EXPECT_EQ(skill->UId(), "6");
    EXPECT_THROW((void)config->GetCooldown(), Vesk::Utility::NotImplementedError);
}

}  // namespace
}  // namespace skills_testing
