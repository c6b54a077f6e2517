// Owned skills in the whole game scene: put in play at every battle's start, the General ones
// changing kill gold and the end reward, and every kind with a unit effect fighting a battle to
// its end, alike from one seed.

#include "BattleRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Data/RoundDataManager.h"
#include "game/Level/Level.h"
#include "game/Players/PlayersContainer.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillKindRules.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Unit.h"
#include "game/Unit/UnitDamageHandler.h"
#include "game/Utility/EnumMembers.h"

namespace {

using BattleTesting::BattleResult;
using BattleTesting::BattleRun;
using Vesk::Vesk_Brimholds::Skills::SelectedSkillsManager;
using Vesk::Vesk_Brimholds::Skills::SkillSaveData;
using Vesk::Vesk_Brimholds::Skills::SkillType;

constexpr std::uint64_t kSeed = 20261227;

// Keeps the order in which the manager lists the skills, and the tests compare that order too.
std::vector<std::string> InPlay(BattleRun& run) {
    std::vector<std::string> ids;
    for (const auto& skill : run.Scene().Resolve<SelectedSkillsManager>().GetAll()) {
        ids.push_back(skill->UId());
    }
    return ids;
}

// Every kind whose skill puts an effect on units, owned at level 3.
std::vector<SkillSaveData> EveryHookKind() {
    std::vector<SkillSaveData> owned;
    // The skill id is the enumerator's number as text, so a kind with the value 41 is owned as
    // "41". Kinds for which RequiredTrigger gives nothing have no effect on units and are left
    // out.
    for (const auto& member : Vesk::Utility::MembersOf<SkillType>()) {
        if (Vesk::Vesk_Brimholds::Skills::SkillKindRules::RequiredTrigger(member.value)) {
            owned.push_back({std::to_string(static_cast<int>(member.value)), true, 3});
        }
    }
    return owned;
}

TEST(SkillsInBattleTest, OwnedGeneralSkillsTakeEffectAtEveryBattleStart) {
    // The third skill is owned at level 0, so it must be missing from play although its entry is
    // present.
    BattleRun run(kSeed, 0, BattleTesting::kBattleFrame, true,
                  {{"41", true, 2}, {"43", true, 2}, {"12", true, 0}});
    const auto& players = run.Scene().Resolve<Vesk::PlayersContainer>();
    const auto& rewards = run.Scene().Resolve<Vesk::Vesk_Brimholds::RoundReward::RewardManager>();

    EXPECT_EQ(InPlay(run), (std::vector<std::string>{"41", "43"})) << "level 0 stays out";
    // An exact float comparison: the factor has to come out as the very value 1.2f, not merely
    // close to it.
    EXPECT_EQ(players.RatioReward(), 1.2f);
    EXPECT_EQ(rewards.Modifier(), 1.2f);

    const BattleResult first = run.PlayBattle();
    ASSERT_TRUE(first.ended);
    EXPECT_EQ(InPlay(run), (std::vector<std::string>{"41", "43"}));
    // The bonus has to be applied afresh and not stacked on the last battle's. Applied twice it
    // would give about 1.4 or 1.44 instead of 1.2.
    EXPECT_EQ(players.RatioReward(), 1.2f) << "again in the next battle";
    EXPECT_EQ(rewards.Modifier(), 1.2f);
}

TEST(SkillsInBattleTest, ABattleStartedWithTheSkillsStillInPlayAddsNoneTwice) {
    // The ids are given as 43 before 41, so a list sorted by number would fail the order checks.
    BattleRun run(kSeed, 0, BattleTesting::kBattleFrame, true, {{"43", true, 1}, {"41", true, 1}});
    auto& level = run.Scene().Resolve<Vesk::Level>();
    const auto& round = run.Project().Resolve<Vesk::Utility::RoundDataManager>();
    ASSERT_EQ(InPlay(run), (std::vector<std::string>{"43", "41"})) << "in opened order";
    // Stops as soon as the round has ended instead of using PlayBattle, so that the test itself
    // can make the restart calls while the skills are still in play.
    run.App().RunUntil(
        [&round] { return round.CurrentRound().State() == Vesk::Utility::RoundState::Ended; },
        BattleTesting::kBattleTimeout);

    // The next battle starts before any restart request has emptied the skills in play.
    level.Restart();
    EXPECT_NO_THROW(level.StartBattle());

    EXPECT_EQ(round.CurrentRound().State(), Vesk::Utility::RoundState::Playing);
    EXPECT_EQ(InPlay(run), (std::vector<std::string>{"43", "41"}));
}

TEST(SkillsInBattleTest, EveryUnitEffectInPlayFightsTheBattleToItsEndAlikeFromOneSeed) {
    // Each call builds a fresh run from the same seed and returns just its result, so nothing can
    // carry over from the first battle to the second.
    const auto play = [] {
        BattleRun run(kSeed, 0, BattleTesting::kBattleFrame, true, EveryHookKind());
        EXPECT_EQ(InPlay(run).size(), EveryHookKind().size());
        const Vesk::MainTower& tower = *run.Scene().Resolve<Vesk::PlayersContainer>().PlayerTower();
        // Waits for the player's first unit, as there is nothing to inspect before it. If none
        // comes within the limit, the emptiness test below keeps front() from being called and the
        // check fails.
        run.App().RunUntil([&tower] { return !tower.Units().empty(); }, 60.0);
        // A unit without effects would expose its UnitDamageHandler directly. When the cast gives
        // null, another object stands in front, which is how the skills' effects get hold of the
        // damage.
        const bool wrapped =
            !tower.Units().empty() && std::dynamic_pointer_cast<Vesk::UnitDamageHandler>(
                                          tower.Units().front()->Damagable()) == nullptr;
        EXPECT_TRUE(wrapped) << "the player's units take damage through the skills' effects";
        return run.PlayBattle();
    };
    const BattleResult first = play();
    const BattleResult second = play();

    ASSERT_TRUE(first.ended) << "no RoundEnded within " << BattleTesting::kBattleTimeout << " s";
    EXPECT_EQ(first.won, second.won);
    EXPECT_EQ(first.draws, second.draws);
    EXPECT_DOUBLE_EQ(first.gameSeconds, second.gameSeconds);
}

}  // namespace
