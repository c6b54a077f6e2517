// The skills in play: one per kind in the order added, announced after the restart listener is
// in place, and all gone at the next restart request.

#include "SkillsWorld.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Skills/SelectedSkillsManager.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace skills_testing {
namespace {

using Skills::SkillCategoryType;
using Skills::SkillType;
using Vesk::GameEvent;

// Each test starts with the whole collection registered, no save text, and an empty selection that
// shares the test's bus. Skills are fetched from the registry rather than made anew, so comparing
// pointers is enough to tell whether the selection hands back the very skill it was given.
class SelectedSkillsTest : public ::testing::Test {
protected:
    SelectedSkillsTest() { world.CreateAll(); }

    [[nodiscard]] std::shared_ptr<Skills::ISkill> Skill(SkillType kind) const {
        return world.registry->GetSpellByType(kind);
    }
    [[nodiscard]] std::vector<std::string> InPlay() const {
        std::vector<std::string> ids;
        for (const auto& skill : selected.GetAll()) {
            ids.push_back(skill->UId());
        }
        return ids;
    }

    // Order matters: world's initialiser calls ui.Root() and selected's takes bus, and members are
    // initialised as declared. They are destroyed in reverse, so selected goes first and ui last.
    UiRootScene ui;
    SkillsWorld world{"", ui.Root()};
    std::shared_ptr<Vesk::GlobalGameEventBus> bus = std::make_shared<Vesk::GlobalGameEventBus>();
    Skills::SelectedSkillsManager selected{bus};
};

TEST_F(SelectedSkillsTest, OneSkillPerKindInTheOrderAddedAndByCategory) {
    std::vector<std::string> announced;
    // The listener keeps a reference to the local above, so nothing may be added to selected once
    // this body has returned.
    selected.AddedNewSkill().AddListener(
        engine::ListenerKey(this, 1),
        [&announced](Skills::ISkill& skill) { announced.push_back(skill.UId()); });

    selected.AddSkill(Skill(SkillType::MultiShot));
    selected.AddSkill(Skill(SkillType::XpBoost));
    selected.AddSkill(Skill(SkillType::Revive));

    EXPECT_EQ(InPlay(), (std::vector<std::string>{"15", "41", "48"}));
    EXPECT_EQ(announced, InPlay());
    EXPECT_EQ(selected.GetCountActiveSkills(), 3);
    EXPECT_TRUE(selected.IsSkillSelected(SkillType::XpBoost));
    EXPECT_EQ(selected.GetSpellByType(SkillType::Revive), Skill(SkillType::Revive));
    EXPECT_EQ(selected.GetSpellByType(SkillType::ShieldWall), nullptr);
    // The category is read from the skill's own config, so the check holds whichever one the asset
    // names. One match out of three shows that the other two kinds are in different categories.
    const auto category = Skill(SkillType::MultiShot)->SkillConfig()->SpellCategoryType();
    EXPECT_EQ(selected.GetSpellByType(category),
              (std::vector<std::shared_ptr<Skills::ISkill>>{Skill(SkillType::MultiShot)}));

    try {
        selected.AddSkill(Skill(SkillType::XpBoost));
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("XpBoost"), std::string::npos) << error.what();
    }
    EXPECT_EQ(InPlay(), (std::vector<std::string>{"15", "41", "48"})) << "the first one stays";
    EXPECT_EQ(announced.size(), 3u);
}

TEST_F(SelectedSkillsTest, ARestartRequestEmptiesThemAndAKindMayReturn) {
    selected.AddSkill(Skill(SkillType::XpBoost));
    selected.AddSkill(Skill(SkillType::Revive));

    // The dispatch runs its listeners before it returns, so the emptied selection can be checked
    // straight away.
    bus->DispatchEvent(GameEvent::RoundRequestRestart);

    EXPECT_TRUE(selected.GetAll().empty());
    EXPECT_FALSE(selected.IsSkillSelected(SkillType::XpBoost));
    EXPECT_TRUE(selected.GetSpellByType(SkillCategoryType::General).empty());
    EXPECT_FALSE(selected.IsListeningForRestart());
    // A request with nothing added since finds nobody listening.
    bus->DispatchEvent(GameEvent::RoundRequestRestart);

    // The one-per-kind rule looks only at the current selection: XpBoost was in it before the
    // restart and is accepted again. Adding also puts back the restart listener that the first
    // dispatch had removed.
    selected.AddSkill(Skill(SkillType::XpBoost));
    EXPECT_EQ(InPlay(), std::vector<std::string>{"41"});
    EXPECT_TRUE(selected.IsListeningForRestart());
    bus->DispatchEvent(GameEvent::RoundRequestRestart);
    EXPECT_TRUE(selected.GetAll().empty());
}

TEST_F(SelectedSkillsTest, AFailingListenerLeavesTheRestartInPlace) {
    bool listening = false;
    // Samples the listening state from inside the announcement, then throws. Were the restart
    // listener added after announcing, the exception would skip it and the selection could outlive
    // a restart.
    selected.AddedNewSkill().AddListener(engine::ListenerKey(this, 2),
                                         [this, &listening](Skills::ISkill&) {
                                             listening = selected.IsListeningForRestart();
                                             throw std::runtime_error("listener failed");
                                         });

    EXPECT_THROW(selected.AddSkill(Skill(SkillType::XpBoost)), std::runtime_error);

    EXPECT_TRUE(listening) << "registered before the announcement";
    EXPECT_TRUE(selected.IsListeningForRestart());
    bus->DispatchEvent(GameEvent::RoundRequestRestart);
    EXPECT_TRUE(selected.GetAll().empty());
}

}  // namespace
}  // namespace skills_testing
