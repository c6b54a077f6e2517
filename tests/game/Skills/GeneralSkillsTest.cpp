// The General skills' whole-battle effects on the real sides: kill gold, the end reward's
// multiplier and the player's tower heals, applied when a skill is put in play and undone by a
// restart request.

#include "../Players/SidesFixture.h"
#include "../RoundReward/RewardWorld.h"
#include "SkillsWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "game/Skills/GeneralSkillsProvider.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Vfx/ParticleController.h"

namespace skills_testing {
namespace {

using Skills::SkillType;
using Vesk::GameEvent;

// One string in three roles: the template's name, the "Vfx" value in a skill's config and the root
// name that HealEffects() counts. They must stay equal for the effect to be found.
constexpr const char* kHealEffect = "Fx/TestHeal";

// Joins the real sides with a skills world and a reward world. Tests put skills in play through
// the selected-skills manager and send round events over the bus; the provider turns both into
// effects on the container, the reward manager and the player's tower.
class GeneralSkillsTest : public SidesTesting::SidesFixture {
protected:
    GeneralSkillsTest() {
        // Comes first, because the tower and the container used below belong to the sides.
        MakeSides();
        _player.tower->SetHealth(1000.0f, 0.0f);
        _heal = _runtime.CreateTemplate(kHealEffect);
        _heal->AddComponent<engine::ParticleSystem>();
        _heal->AddComponent<Vesk::ParticleController>();
        // Set before the links are handed to the factory and the provider, so both receive links
        // that can already find the effect. Any other identifier gives an empty reference.
        world.links.Effect = [this](const std::string& id) {
            return id == kHealEffect ? engine::Ref<Vesk::ParticleController>(
                                           _heal->GetComponent<Vesk::ParticleController>())
                                     : engine::Ref<Vesk::ParticleController>();
        };
        world.factory =
            std::make_shared<Skills::SkillFactory>(world.owned, world.levels, nullptr, world.links);
        provider.emplace(selected, engine::Ref<Vesk::PlayersContainer>(_container), rewards.manager,
                         _bus, world.links);
    }

    // The provider is never called directly: it reacts to the skill being added to the manager it
    // was built with. The value is the percentage that the skill works with.
    void PutInPlay(SkillType kind, float value) {
        selected->AddSkill(world.Owned(ConfigWith(kind, value, {{"Vfx", kHealEffect}})));
    }
    // For skills whose effect is a number and not a heal, so the config names no particle effect.
    void PutInPlayPlain(SkillType kind, float value) {
        selected->AddSkill(world.Owned(ConfigWith(kind, value)));
    }
    [[nodiscard]] float TowerHealth() const { return _player.tower->Health()->CurrentHealth(); }
    // Heal effects taken from the pool and playing.
    [[nodiscard]] int HealEffects() const {
        // Looks at active root objects only. The template is not counted, as the auto-repair test
        // relies on a count of 0 before the first heal.
        int count = 0;
        for (std::size_t i = 0; i < _scene->RootCount(); ++i) {
            const engine::GameObject& root = _scene->Root(i);
            count += root.Name() == kHealEffect && root.ActiveSelf() ? 1 : 0;
        }
        return count;
    }

    // Members are destroyed in reverse order, so the provider, declared last, goes before the
    // manager, rewards and links it was built with. Keep it last.
    SkillsWorld world;
    reward_testing::RewardWorld rewards{{}};
    // Runs before the constructor's body, so the bus has to be ready in the base fixture before
    // MakeSides() is called.
    std::shared_ptr<Skills::SelectedSkillsManager> selected =
        std::make_shared<Skills::SelectedSkillsManager>(_bus);
    std::unique_ptr<engine::GameObject> _heal;
    std::optional<Skills::GeneralSkillsProvider> provider;
};

TEST_F(GeneralSkillsTest, AMissingServiceIsNamed) {
    // A false flag passes null for that one service. The name in the error tells which check
    // fired, and "none" means that the provider was built.
    const auto missing = [this](bool selectedGiven, bool rewardsGiven, bool busGiven) {
        try {
            const Skills::GeneralSkillsProvider made(
                selectedGiven ? selected : nullptr, engine::Ref<Vesk::PlayersContainer>(_container),
                rewardsGiven ? rewards.manager : nullptr, busGiven ? _bus : nullptr, world.links);
        } catch (const Vesk::Utility::ArgumentNullError& error) {
            return error.ParamName();
        }
        return std::string("none");
    };
    EXPECT_EQ(missing(false, true, true), "selectedSkillsManager");
    EXPECT_EQ(missing(true, false, true), "rewardManager");
    EXPECT_EQ(missing(true, true, false), "globalGameEventBus");
    EXPECT_EQ(missing(true, true, true), "none");
}

TEST_F(GeneralSkillsTest, KillGoldAndTheRewardMultiplierFollowTheLevelValue) {
    PutInPlayPlain(SkillType::XpBoost, 20.0f);
    PutInPlayPlain(SkillType::HandOfMidas, 25.0f);

    // The value is a percentage added to one: 20 gives 1 + 20/100 = 1.2 for kill gold, and 25
    // gives 1.25 for the end reward.
    EXPECT_EQ(_container->RatioReward(), 1.2f);
    EXPECT_EQ(rewards.manager->Modifier(), 1.25f);

    // The kinds without an effect change nothing.
    for (const SkillType kind :
         {SkillType::Blacksmith, SkillType::Damage, SkillType::SpeedMove, SkillType::Adrenaline}) {
        PutInPlayPlain(kind, 15.0f);
    }
    EXPECT_EQ(_container->RatioReward(), 1.2f);
    EXPECT_EQ(rewards.manager->Modifier(), 1.25f);
    EXPECT_EQ(TowerHealth(), 1000.0f);

    _bus->DispatchEvent(GameEvent::RoundRequestRestart);
    EXPECT_EQ(rewards.manager->Modifier(), 1.0f);
}

TEST_F(GeneralSkillsTest, RestoreBaseHealsOnceUpToTheFullTowerAndAlwaysShowsItsEffect) {
    // The heal has no room at full health, yet the effect plays all the same, unlike auto repair
    // below.
    PutInPlay(SkillType::RestoreBase, 30.0f);
    EXPECT_EQ(TowerHealth(), 1000.0f) << "a full tower is not healed beyond its health";
    EXPECT_EQ(HealEffects(), 1);

    _bus->DispatchEvent(GameEvent::RoundRequestRestart);
    _player.tower->Health()->Reduce(500.0f);
    PutInPlay(SkillType::RestoreBase, 30.0f);
    // The heal is a share of the tower's full health, not of what is left: 1000 - 500 + 30% of
    // 1000 = 800. A share of the remaining 500 would give 650.
    EXPECT_EQ(TowerHealth(), 800.0f);
    _bus->DispatchEvent(GameEvent::RoundEnemyWaveReady);
    EXPECT_EQ(TowerHealth(), 800.0f) << "once, when put in play";
}

TEST_F(GeneralSkillsTest, AutoRepairBaseHealsADamagedTowerAfterEachWaveUntilARestart) {
    PutInPlay(SkillType::AutoRepairBase, 10.0f);
    // Putting this skill in play does nothing by itself; the heal waits for the wave event.
    EXPECT_EQ(HealEffects(), 0);

    _bus->DispatchEvent(GameEvent::RoundEnemyWaveReady);
    EXPECT_EQ(TowerHealth(), 1000.0f);
    EXPECT_EQ(HealEffects(), 0) << "nothing, not even the effect, at full health";

    _player.tower->Health()->Reduce(500.0f);
    _bus->DispatchEvent(GameEvent::RoundEnemyWaveReady);
    // Each wave adds 10% of the full 1000, so 500 becomes 600 and then 700.
    EXPECT_EQ(TowerHealth(), 600.0f);
    EXPECT_EQ(HealEffects(), 1);
    _bus->DispatchEvent(GameEvent::RoundEnemyWaveReady);
    EXPECT_EQ(TowerHealth(), 700.0f);

    // The restart goes out before the wave event, with the tower still damaged at 700. A heal that
    // stayed subscribed would show here as 800.
    _bus->DispatchEvent(GameEvent::RoundRequestRestart);
    _bus->DispatchEvent(GameEvent::RoundEnemyWaveReady);
    EXPECT_EQ(TowerHealth(), 700.0f) << "no heal until the skill is put in play again";
    EXPECT_EQ(rewards.manager->Modifier(), 1.0f);

    // A restart must not block the skill for good: added again, it heals on the next wave, and by
    // a single step of 100, so no earlier subscription is still at work.
    PutInPlay(SkillType::AutoRepairBase, 10.0f);
    _bus->DispatchEvent(GameEvent::RoundEnemyWaveReady);
    EXPECT_EQ(TowerHealth(), 800.0f);
}

}  // namespace
}  // namespace skills_testing
