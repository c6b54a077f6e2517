// Owned and levelled skills over the real skills record: a card opens a skill or raises it a
// level, with its events in order and each change written at once; every saved entry counts as
// owned.

#include "SkillsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skills_testing {
namespace {

using Skills::SkillSaveData;
using Skills::SkillType;

// A card goes through AddOpenSkill. For a skill not yet owned it opens the skill and saves the
// ownership, then raises the level and saves again; for one already owned it only raises the
// level. Listeners on the skill and on both managers write into one list, so the order across all
// three is checked too.
TEST(SpellBookTest, TwoCardsOfAnUnownedSkillOpenItThenRaiseIt) {
    const UiRootScene ui;
    SkillsWorld world("", ui.Root());
    world.CreateAll();
    const auto& xpBoost = world.registry->GetSkillById("41");
    std::vector<std::string> events;
    // Pass string literals only: the returned listener keeps the bare pointer, along with a
    // reference to events.
    const auto note = [&events](const char* name) {
        return [&events, name] { events.emplace_back(name); };
    };
    xpBoost->OpenedEvent().AddListener(engine::ListenerKey(&events, 1), note("OpenedEvent"));
    xpBoost->LevelIncreasedEvent().AddListener(engine::ListenerKey(&events, 2),
                                               note("LevelIncreasedEvent"));
    world.levels->SpellLevelChangedEvent().AddListener(engine::ListenerKey(&events, 3),
                                                       note("SpellLevelChangedEvent"));
    world.owned->OpenSkillChangedEvent().AddListener(engine::ListenerKey(&events, 4),
                                                     note("OpenSkillChangedEvent"));

    world.owned->AddOpenSkill(*xpBoost);

    EXPECT_EQ(events,
              (std::vector<std::string>{"OpenedEvent", "LevelIncreasedEvent",
                                        "SpellLevelChangedEvent", "OpenSkillChangedEvent"}));
    // One card makes two writes: the first records the ownership while the level is still 0, the
    // second the raise to 1.
    EXPECT_EQ(world.saver->writes,
              (std::vector<std::vector<SkillSaveData>>{{{"41", true, 0}}, {{"41", true, 1}}}));
    const nlohmann::json skills = world.folder.OnDisk()["Spells_key"]["value"]["Skills"];
    EXPECT_EQ(skills.back(), nlohmann::json::parse(R"({"ID":"41","IsOpen":true,"Level":1})"))
        << skills.dump();
    EXPECT_TRUE(xpBoost->IsOpen());
    EXPECT_EQ(xpBoost->Level(), 1);

    // Cleared so that the second card's events stand alone: neither of the opening events comes
    // back, only the two for the level.
    events.clear();
    world.owned->AddOpenSkill(*xpBoost);
    EXPECT_EQ(xpBoost->Level(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"LevelIncreasedEvent", "SpellLevelChangedEvent"}));
    ASSERT_EQ(world.saver->writes.size(), 3u) << "the second card writes once";
    EXPECT_EQ(world.saver->writes.back(), (std::vector<SkillSaveData>{{"41", true, 2}}));
    EXPECT_EQ(world.owned->GetOpenSkillList(), std::vector<std::string>{"41"});
}

TEST(SpellBookTest, EverySavedEntryIsOwnedAndTheNextOwnershipSaveMarksItOpen) {
    const UiRootScene ui;
    SkillsWorld world(SkillsSave(R"({"ID": "15", "IsOpen": false, "Level": 3})"), ui.Root());
    world.CreateAll();
    const auto& multiShot = world.registry->GetSkillById("15");
    EXPECT_TRUE(multiShot->IsOpen());
    EXPECT_EQ(multiShot->Level(), 3);
    EXPECT_EQ(world.levels->GetLevel("15"), 3);
    EXPECT_EQ(world.levels->GetLevel("16"), 0) << "no entry";

    world.owned->AddOpenSkill(*world.registry->GetSkillById("16"));

    // The first write is the ownership save for "16", before its level goes from 0 to 1. It covers
    // the whole list, which is where "15" turns from false to true with its level 3 kept. Loading
    // and registering wrote nothing, or an earlier write would be at the front.
    EXPECT_EQ(world.saver->writes.front(),
              (std::vector<SkillSaveData>{{"15", true, 3}, {"16", true, 0}}));
    EXPECT_EQ(world.saver->writes.back(),
              (std::vector<SkillSaveData>{{"15", true, 3}, {"16", true, 1}}));
    const auto owned = world.owned->GetOpenSkills();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0]->UId(), "15");
    EXPECT_EQ(owned[1]->UId(), "16");
}

TEST(SpellBookTest, AClosedSkillIsNeverLevelledOrWritten) {
    SkillsWorld world;
    const auto skill = world.Make(SkillType::Revive);
    int raised = 0;
    world.levels->SpellLevelChangedEvent().AddListener(engine::ListenerKey(&raised, 1),
                                                       [&raised] { ++raised; });

    // Goes straight to the level manager, past AddOpenSkill, which would have opened the skill
    // first. The world was given no save text, so a file on disk could only come from a write.
    world.levels->IncreaseLevel(*skill);

    EXPECT_EQ(skill->Level(), 0);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(world.saver->writes.empty());
    EXPECT_FALSE(world.folder.FileExists());
}

}  // namespace
}  // namespace skills_testing
