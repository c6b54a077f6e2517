// Skill effects on units fighting on the battle field: each kind's rule on the attack or damage
// slot with scripted rolls, the order of stacked effects, the level value kept from the unit's
// creation, and bullets and callbacks that outlive their shooter or target.

#include "BattleField.h"
#include "SkillKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/Buff/EBuff.h"
#include "game/Skills/SkillConfigBase.h"
#include "game/Skills/SkillConfigs/ShieldWallSkillConfig.h"
#include "game/Skills/SkillConfigs/VfxSkillConfig.h"
#include "game/Targeting/Bullet.h"
#include "game/UI/HealthBar/HealthBar.h"
#include "game/Unit/Behavior/MultiShotBehaviour.h"
#include "game/Unit/UnitAnimator.h"
#include "game/Vfx/UnitVfxsContainer.h"

namespace {

using BattleTesting::BattleField;
using BattleTesting::SkillKit;
using skills_testing::Skills::ISkill;
using skills_testing::Skills::SkillType;
using Vesk::PlayerType;
using Vesk::Unit;

// Drives a unit's attack and damage slots by hand and compares the damage numbers, health, sounds
// and requested rolls with worked values. A skill goes onto a unit through ApplySkill, rolls are
// scripted before the hit that asks for them, and shots need simulated time to land. Units are
// mostly stunned first, so running that time brings no extra attacks. Tests that walk through a
// table build a new field, log and kit per row, so health, spent rolls and logged hits can't leak
// from one case into the next.
constexpr std::uint64_t kSeed = 41;

// Inside the fixture the name Hit means its static method, which hides this struct, so the tests
// loop over logged hits with auto.
struct Hit {
    float damage = 0.0f;
    // Tells poison ticks, which arrive with an icon, from the arrow's own hit.
    bool withIcon = false;
};

// Records every damage number of the field's units.
class DamageLog {
public:
    // The relay is looked up through the field's runtime, so a log must be created after its field
    // and destroyed before it.
    explicit DamageLog(BattleField& field) : _relay(Vesk::FlyingText::Instance(field.Runtime())) {
        _relay->OnDamageEvent().AddListener(
            engine::ListenerKey(this, 1),
            [this](float damage, const std::optional<std::string>& icon,
                   const std::optional<engine::ColourGradient>&, engine::Vec3) {
                // Keeps just the presence of the icon, since no test depends on which one it is.
                hits.push_back({damage, icon.has_value()});
            });
    }
    // The listener captures this, so it has to leave the relay under the same key before the log's
    // memory goes.
    ~DamageLog() { _relay->OnDamageEvent().RemoveListener(engine::ListenerKey(this, 1)); }
    // A copy would have another address: its destructor would remove a key that was never added,
    // and new hits would still go to the original.
    DamageLog(const DamageLog&) = delete;
    DamageLog& operator=(const DamageLog&) = delete;

    // Returns the numbers in the order they arrived, so comparing the whole vector checks count,
    // order and amount together.
    [[nodiscard]] std::vector<float> Damages() const {
        std::vector<float> damages;
        for (const Hit& hit : hits) {
            damages.push_back(hit.damage);
        }
        return damages;
    }

    std::vector<Hit> hits;

private:
    Vesk::FlyingText* _relay;
};

// Holds one field and its log for the tests that need a single fight, with helpers that stand in
// for the unit's own decisions.
class SkillEffectsTest : public ::testing::Test {
protected:
    // A unit out of its spawn and frozen: targetable, but it acts only when the test says.
    Unit& Ready(PlayerType side, const std::string& name, engine::Vec3 position) {
        // A test that must see a skill's own stun, or a unit returning to action, activates the
        // unit itself and skips this helper.
        Unit& unit = field.Spawn(side, name, position);
        unit.Activate();
        unit.Stun();
        return unit;
    }
    // One hit of the unit's attack slot at the target its search picks now.
    static void Attack(Unit& unit) {
        (void)unit.ActionBehaviour()->GetTarget();
        // The search comes first because its side effect is the stored target; the HeroResolve
        // test shows that CheckDistance is false until GetTarget has run.
        unit.ActionBehaviour()->Execute();
    }
    static void Hit(Unit& unit, float damage) {
        // Goes through the damage slot, so applied effects see the hit. Health()->Reduce, used to
        // prepare a unit's health, goes around them and neither rolls nor logs a number.
        unit.Damagable()->TakeDamage(damage, std::nullopt, std::nullopt);
    }
    static float HealthOf(const Unit& unit) { return unit.Health()->CurrentHealth(); }
    // The effect of the config shown on the unit, or null.
    Vesk::ParticleController* Shown(const Unit& unit, const ISkill& skill) {
        // The holder finds the instance by its template, so the id is first turned into the
        // field's template. An instance that is switched off counts as not shown. The skill must
        // be of a kind that VfxOf can read.
        const std::string id = VfxOf(skill);
        const Vesk::UnitVfxsContainer* holder = unit.Container().UnitVfxsContainer.Get();
        Vesk::ParticleController* vfx = holder->GetVfx(*field.Effect(id)).Get();
        return vfx != nullptr && vfx->GetGameObject().ActiveSelf() ? vfx : nullptr;
    }
    static std::string VfxOf(const ISkill& skill);
    void Run(double seconds) { field.App().RunFor(seconds); }
    // Both values are needed: damage alone can't tell a skill shot from a normal arrow that
    // happens to do the same harm.
    struct TowerShot {
        float damage = 0.0f;
        // Sounds the skill itself played; the normal arrow plays its own.
        std::size_t skillSounds = 0;
    };
    // What the enemy tower loses to an archer with the kind whose roll succeeds, on a field of
    // its own with no enemy units.
    static TowerShot TowerDamageOfASuccessfulRoll(SkillType kind) {
        // A separate field keeps the caller's units from being picked instead of the tower, and
        // keeps its sounds and scripted rolls out of the result.
        BattleField towerField(kSeed);
        SkillKit kit(towerField);
        Unit& shooter = towerField.Spawn(PlayerType::Blue, "Archer", {0.0f, 0.0f, 25.0f});
        shooter.Activate();
        shooter.Stun();
        shooter.ApplySkill(*kit.Make(kind, 40.0f));
        // The script decides the roll, so the level value of 40 has no say in whether it succeeds.
        kit.Rolls().Script({true});
        Vesk::IHealth& tower = *towerField.Tower(PlayerType::Red).Health();
        // Read before the attack, because the result is the drop in health: a normal arrow of 12
        // gives 12.
        const float before = tower.CurrentHealth();
        Attack(shooter);
        // Long enough for the arrow to land. The archer is stunned, so the loss comes from this
        // one shot.
        towerField.App().RunFor(1.5);
        // Plain numbers are copied out here because the field and kit end with this call.
        return {before - tower.CurrentHealth(), kit.Sounds().size()};
    }

    // Must stay above log: members are built in this order and destroyed in reverse, so the log
    // leaves the relay while the field still exists.
    BattleField field{kSeed};
    DamageLog log{field};
};

// Every config with an effect reads it from "Vfx"; the kinds' classes differ, so the asset's
// field is read back through the config's own accessor.
std::string SkillEffectsTest::VfxOf(const ISkill& skill) {
    using namespace Vesk::Vesk_Brimholds::Skills;
    // Tries the three config classes in turn, since the accessor is read from the concrete class
    // in each case.
    const SkillConfigBase* config = skill.SkillConfig().get();
    if (const auto* shield = dynamic_cast<const ShieldWallSkillConfig*>(config)) {
        return shield->Vfx();
    }
    if (const auto* strike = dynamic_cast<const DoubleStrikeSkillConfig*>(config)) {
        return strike->Vfx();
    }
    if (const auto* mass = dynamic_cast<const MassSpecializationSkillConfig*>(config)) {
        return mass->Vfx();
    }
    // Reached by kinds not listed above; Shown has no template to look for then.
    return {};
}

// The pool is twice the hit value: 2 x 10 = 20. At level value 2 the volley reaches three targets,
// so four foes give 20 / 3 = 6.6666665 to three of them and nothing to the fourth, while a lone
// foe takes all 20.
TEST_F(SkillEffectsTest, MultiShotSharesTwiceTheHitValueAmongUpToItsTargets) {
    const struct {
        int foes;
        std::vector<float> expected;
    } cases[] = {
        {4, {6.6666665f, 6.6666665f, 6.6666665f}},
        {1, {20.0f}},
        {0, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.foes);
        // The fixture's own field stays idle in this test; each row fights on this one.
        BattleField fight(kSeed);
        DamageLog hits(fight);
        SkillKit kit(fight);
        // The fight stands away from the stand-in tower's object at the origin; without foes the
        // archer stands before the tower's face (z 30) and shoots at it.
        const float z = row.foes == 0 ? 25.0f : 20.0f;
        Unit& archer = fight.Spawn(PlayerType::Blue, "Archer", {0.0f, 0.0f, z});
        archer.Activate();
        archer.Stun();
        // Foes stand one unit apart in a line, at z 23, 24, 25 and 26 in the row of four.
        for (int i = 0; i < row.foes; ++i) {
            Unit& foe = fight.Spawn(PlayerType::Red, "Warrior",
                                    {0.0f, 0.0f, z + 3.0f + static_cast<float>(i)});
            foe.Activate();
            foe.Stun();
        }
        archer.ApplySkill(*kit.Make(SkillType::MultiShot, 2.0f));
        // Set after the skill is applied, and the pool still follows it: 20 in total, where the
        // archer's usual 12 would give 24.
        archer.Properties()->SetActionValue(10.0f);
        const float towerHealth = fight.Tower(PlayerType::Red).Health()->CurrentHealth();

        Attack(archer);
        fight.App().RunFor(1.5);

        // The comparison is exact, which works because 6.6666665f is the float nearest to 20 / 3.
        EXPECT_EQ(hits.Damages(), row.expected);
        EXPECT_EQ(kit.Sounds().size(), 1u) << "one sound a volley";
        EXPECT_EQ(fight.Tower(PlayerType::Red).Health()->CurrentHealth(), towerHealth)
            << "the tower lies beyond twice the reach, or the volley was full";
    }
}

// A level value of 2.9 is cut to 2, so two hits are absorbed and the third gets through. Rounding
// would give 3.
TEST_F(SkillEffectsTest, ShieldWallAbsorbsTheTruncatedCountThenBringsBackAGreenBar) {
    // The true asks for the field's UI root; otherwise the factory gets an empty reference.
    SkillKit kit(field, true);
    Unit& unit = Ready(PlayerType::Blue, "Warrior", {});
    const auto skill = kit.Make(SkillType::ShieldWall, 2.9f);
    unit.ApplySkill(*skill);
    Vesk::ParticleController* shield = Shown(unit, *skill);
    ASSERT_NE(shield, nullptr);
    const auto* emission = shield->GetComponent<engine::ParticleSystem>();
    // Counts bars that are active and bound to this unit's health, so hidden bars and those of
    // other units don't matter. It is called anew after each hit because the set changes.
    const auto barsOfUnit = [&] {
        std::vector<const Vesk::HealthBar*> bars;
        for (const auto& bar : field.HealthBars().HealthBars()) {
            if (bar && bar->GetGameObject().ActiveSelf() && bar->Health() == unit.Health()) {
                bars.push_back(bar.Get());
            }
        }
        return bars;
    };
    // The number of particles in the burst mirrors the hits the shield can still take.
    EXPECT_EQ(emission->BurstCount(), 2);

    Hit(unit, 10.0f);
    EXPECT_EQ(emission->BurstCount(), 1);
    // While the shield stands, the unit has no visible bar.
    EXPECT_TRUE(barsOfUnit().empty());

    Hit(unit, 10.0f);
    EXPECT_EQ(emission->BurstCount(), 0);
    EXPECT_EQ(Shown(unit, *skill), nullptr) << "the shield goes with the last one";
    const auto bars = barsOfUnit();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->GetParts().fill->GetColour(), (engine::Colour{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(bars[0]->GetParts().valueText->GetGameObject().ActiveSelf());
    // Both absorbed hits left health untouched, though they were 10 each.
    EXPECT_EQ(HealthOf(unit), 100.0f);

    Hit(unit, 10.0f);
    EXPECT_EQ(HealthOf(unit), 90.0f);
    // One entry for three hits: an absorbed hit sends no number to the relay.
    EXPECT_EQ(log.Damages(), std::vector<float>{10.0f});
}

// At 30 health a hit of 50 would kill. Revive passes on -70, and 30 - (-70) = 100; SeconWind
// passes on 29, and 30 - 29 = 1. The logged number is therefore the changed damage, not the 50
// that came in.
TEST_F(SkillEffectsTest, ReviveAndSecondWindSaveTheFirstLethalHitOnly) {
    const struct {
        SkillType kind;
        float forwarded;
        float left;
    } cases[] = {{SkillType::Revive, -70.0f, 100.0f}, {SkillType::SeconWind, 29.0f, 1.0f}};
    for (const auto& row : cases) {
        SCOPED_TRACE(Vesk::Utility::EnumText(row.kind));
        BattleField fight(kSeed);
        DamageLog hits(fight);
        SkillKit kit(fight, true);
        Unit& unit = fight.Spawn(PlayerType::Blue, "Warrior", {});
        unit.Activate();
        unit.ApplySkill(*kit.Make(row.kind, 100.0f));
        // Taken straight from health, so the effect isn't used up and the log stays empty before
        // the lethal hit.
        unit.Health()->Reduce(70.0f);
        ASSERT_EQ(HealthOf(unit), 30.0f);

        // The second success is there to show that a winning roll no longer helps once the effect
        // has been spent.
        kit.Rolls().Script({true, true});
        Hit(unit, 50.0f);
        EXPECT_EQ(hits.Damages(), std::vector<float>{row.forwarded});
        EXPECT_EQ(HealthOf(unit), row.left);
        EXPECT_FALSE(unit.Health()->IsDie());

        Hit(unit, 500.0f);
        EXPECT_TRUE(unit.Health()->IsDie()) << "the second lethal hit kills";
        EXPECT_EQ(kit.Rolls().Asked().size(), 2u) << "every hit rolls";
    }
}

TEST_F(SkillEffectsTest, PoisonLastsTheLevelValueRoundedHalfToEven) {
    const struct {
        float value;
        int ticks;
    } cases[] = {{2.5f, 2}, {3.5f, 4}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.value);
        BattleField fight(kSeed);
        DamageLog hits(fight);
        SkillKit kit(fight);
        Unit& archer = fight.Spawn(PlayerType::Blue, "Archer", {});
        archer.Activate();
        archer.Stun();
        Unit& foe = fight.Spawn(PlayerType::Red, "Warrior", {0.0f, 0.0f, 3.0f});
        foe.Activate();
        foe.Stun();
        archer.ApplySkill(*kit.Make(SkillType::PoisonMastery, row.value));

        Attack(archer);
        // Half a second lets the arrow land but ends before the first tick, so the log holds the
        // single 12.
        fight.App().RunFor(0.5);
        ASSERT_EQ(hits.Damages(), std::vector<float>{12.0f}) << "the bullet carries the hit value";
        EXPECT_TRUE(foe.BuffReceiver()->IsActiveBuff(Vesk::EBuff::Poisoning));
        // Longer than the four ticks of the longer case, so a surplus tick would show up in the
        // count.
        fight.App().RunFor(6.0);

        std::vector<float> ticks;
        for (const auto& hit : hits.hits) {
            // The arrow's own 12 has no icon and is left out here.
            if (hit.withIcon) {
                ticks.push_back(hit.damage);
            }
        }
        // A tick is a fifth of the hit, 12 x 0.2 = 2.4, written as a float product so that it
        // matches exactly.
        EXPECT_EQ(ticks, std::vector<float>(static_cast<std::size_t>(row.ticks), 12.0f * 0.2f));
        EXPECT_FALSE(foe.BuffReceiver()->IsActiveBuff(Vesk::EBuff::Poisoning));
    }
}

// The stun must not depend on the struck unit surviving: the target has 5 health left and the blow
// does 10.
TEST_F(SkillEffectsTest, ABystanderStaysStunnedForTheDurationWhenTheTargetDies) {
    SkillKit kit(field);
    Unit& attacker = Ready(PlayerType::Blue, "Warrior", {});
    Unit& target = Ready(PlayerType::Red, "Warrior", {0.0f, 0.0f, 1.0f});
    // Activated but not stunned, so a Waiting state can be put down to the skill. It stands about
    // 1.24 from the attacker, farther than the target at 1.0.
    Unit& bystander = field.Spawn(PlayerType::Red, "Warrior", {1.2f, 0.0f, 0.3f});
    bystander.Activate();
    target.Health()->Reduce(95.0f);
    attacker.ApplySkill(*kit.Make(SkillType::StunChance, 20.0f, {{"Duration", 2}}));
    kit.Rolls().Script({true});

    Attack(attacker);

    EXPECT_TRUE(target.Health()->IsDie());
    // One roll for the blow, asked at the level value of 20 and not once per stunned unit.
    EXPECT_EQ(kit.Rolls().Asked(), std::vector<float>{20.0f});
    EXPECT_EQ(bystander.CurrentState(), Vesk::UnitBehaviourState::Waiting);
    // 1.9 s is still inside the 2 s duration; the further 0.5 s brings it to 2.4 s, past the end.
    Run(1.9);
    EXPECT_EQ(bystander.CurrentState(), Vesk::UnitBehaviourState::Waiting);
    EXPECT_TRUE(bystander.BuffReceiver()->IsActiveBuff(Vesk::EBuff::Stun));
    Run(0.5);
    EXPECT_FALSE(bystander.BuffReceiver()->IsActiveBuff(Vesk::EBuff::Stun));
    EXPECT_NE(bystander.CurrentState(), Vesk::UnitBehaviourState::Waiting);
    EXPECT_EQ(kit.Sounds().size(), 1u);
}

// The strike doubles the damage the unit had when the effect was built: 2 x 10 = 20, twice, which
// takes the foe from 100 to 60.
TEST_F(SkillEffectsTest, DoubleStrikeDealsTwiceTheBuildDamageAtOnceAndKeepsItsEffect) {
    SkillKit kit(field);
    Unit& unit = Ready(PlayerType::Blue, "Warrior", {});
    Unit& foe = Ready(PlayerType::Red, "Warrior", {0.0f, 0.0f, 1.0f});
    const auto skill = kit.Make(SkillType::DoubleStrike, 100.0f);
    unit.ApplySkill(*skill);
    // Changed after the effect exists, so a strike reading the current value would log 30 instead.
    unit.Properties()->SetActionValue(15.0f);
    kit.Rolls().Script({true, true});

    Attack(unit);
    Attack(unit);

    EXPECT_EQ(log.Damages(), (std::vector<float>{20.0f, 20.0f}));
    EXPECT_EQ(HealthOf(foe), 60.0f);
    // The effect is still on after two strikes, unlike the MassSpecialization one, which goes out
    // with its charge.
    EXPECT_NE(Shown(unit, *skill), nullptr);
    // The damage is dealt inside Execute: no time is run in this test and no bullet is left in the
    // scene.
    EXPECT_EQ(field.Scene().FindObjectOfType<Vesk::Bullet>(), nullptr);
    EXPECT_TRUE(kit.Sounds().empty());
}

// A level value of 50 adds half to one blow, 10 x 1.5 = 15, and the next is back to 10.
TEST_F(SkillEffectsTest, MassSpecializationStrikesHardOnceThenAttacksNormally) {
    SkillKit kit(field);
    Unit& unit = Ready(PlayerType::Blue, "Warrior", {});
    Ready(PlayerType::Red, "Warrior", {0.0f, 0.0f, 1.0f});
    const auto skill = kit.Make(SkillType::MassSpecialization, 50.0f);
    unit.ApplySkill(*skill);
    ASSERT_NE(Shown(unit, *skill), nullptr);

    Attack(unit);
    // The effect marks a charge still waiting, so it must be gone as soon as the blow is dealt.
    EXPECT_EQ(Shown(unit, *skill), nullptr);
    Attack(unit);

    EXPECT_EQ(log.Damages(), (std::vector<float>{15.0f, 10.0f}));
}

// Each skill wraps what was there before, so DoubleStrike, applied second, sees the attack before
// the MassSpecialization charge does.
TEST_F(SkillEffectsTest, TheLastEffectAppliedActsFirst) {
    SkillKit kit(field);
    Unit& unit = Ready(PlayerType::Blue, "Warrior", {});
    Ready(PlayerType::Red, "Warrior", {0.0f, 0.0f, 1.0f});
    unit.ApplySkill(*kit.Make(SkillType::MassSpecialization, 50.0f));
    unit.ApplySkill(*kit.Make(SkillType::DoubleStrike, 30.0f));
    // True gives 20 and leaves the charge alone, the first false lets the charged 15 through, the
    // second false the plain 10.
    kit.Rolls().Script({true, false, false});

    // The strike succeeds and skips the charge; then fails into it; then into the normal hit.
    Attack(unit);
    Attack(unit);
    Attack(unit);

    EXPECT_EQ(log.Damages(), (std::vector<float>{20.0f, 15.0f, 10.0f}));
    // The outer effect rolls on all three attacks, including the one that spends the charge.
    EXPECT_EQ(kit.Rolls().Asked().size(), 3u);
}

// The order of the two ApplySkill calls matters: ShieldWall comes last and so stands outside
// Revive. A level value of 1 absorbs one hit, however large.
TEST_F(SkillEffectsTest, AnAbsorbedHitNeverReachesTheEffectsInside) {
    SkillKit kit(field, true);
    Unit& unit = Ready(PlayerType::Blue, "Warrior", {});
    unit.ApplySkill(*kit.Make(SkillType::Revive, 100.0f));
    unit.ApplySkill(*kit.Make(SkillType::ShieldWall, 1.0f));

    Hit(unit, 500.0f);

    // A request here would mean that the lethal 500 had got through to Revive.
    EXPECT_TRUE(kit.Rolls().Asked().empty());
    EXPECT_EQ(HealthOf(unit), 100.0f);
    EXPECT_TRUE(log.hits.empty());
}

TEST_F(SkillEffectsTest, UnitsKeepTheLevelValueOfTheirCreation) {
    SkillKit kit(field);
    // Five different level values, so the count shows which level a unit was built with.
    const auto skill = kit.Make(SkillType::MultiShot, std::vector<float>{1, 2, 3, 4, 5});
    // The cast works while MultiShot is the outermost attack effect; with another skill applied on
    // top, it would give null.
    const auto countOf = [](const Unit& unit) {
        return std::dynamic_pointer_cast<
                   Vesk::Vesk_Brimholds::Scripts::Unit::Behavior::MultiShotBehaviour>(
                   unit.ActionBehaviour())
            ->Count();
    };
    Unit& early = Ready(PlayerType::Blue, "Archer", {});
    early.ApplySkill(*skill);

    kit.LevelUp(*skill);
    Unit& late = Ready(PlayerType::Blue, "Archer", {2.0f, 0.0f, 0.0f});
    late.ApplySkill(*skill);

    EXPECT_EQ(skill->Level(), 2);
    // The count is the level value plus one: 1 gives 2 for the early unit, and 2 gives 3 for the
    // late one.
    EXPECT_EQ(countOf(early), 2);
    EXPECT_EQ(countOf(late), 3);
}

// The explosion rolls when a hit kills its bearer, with PercentChance as the chance and the level
// value as the share of the hit value.
TEST_F(SkillEffectsTest, SelfDestructHitsNearbyFoesOnlyAndNotOnceDead) {
    SkillKit kit(field);
    // The stand-in enemy tower's object is at the origin, inside the blast.
    Unit& bomber = Ready(PlayerType::Blue, "Warrior", {});
    Unit& near = Ready(PlayerType::Red, "Warrior", {0.0f, 0.0f, 1.5f});
    bomber.ApplySkill(
        *kit.Make(SkillType::Kamikadze, 100.0f, {{"PercentChance", 50}, {"ExplodeRadius", 2}}));
    const float towerHealth = field.Tower(PlayerType::Red).Health()->CurrentHealth();
    // The second entry stays unused: it would set off a blast if the hit on the dead unit rolled
    // again.
    kit.Rolls().Script({false, true});

    Hit(bomber, 10.0f);
    EXPECT_EQ(kit.Rolls().Asked(), std::vector<float>{}) << "alive after the hit: no roll";
    Hit(bomber, 500.0f);
    EXPECT_EQ(kit.Rolls().Asked(), std::vector<float>{50.0f});
    EXPECT_EQ(HealthOf(near), 100.0f) << "the roll failed";
    Hit(bomber, 10.0f);
    EXPECT_EQ(kit.Rolls().Asked().size(), 1u) << "a hit on the dead is ignored";

    // The first bomber is dead, so a successful roll needs another one, on a field with the same
    // seed and layout.
    BattleField second(kSeed);
    SkillKit secondKit(second);
    Unit& bomber2 = second.Spawn(PlayerType::Blue, "Warrior", {});
    bomber2.Activate();
    Unit& near2 = second.Spawn(PlayerType::Red, "Warrior", {0.0f, 0.0f, 1.5f});
    // At 3.0 it is outside the radius of 2, while near2 at 1.5 is inside.
    Unit& far2 = second.Spawn(PlayerType::Red, "Warrior", {0.0f, 0.0f, 3.0f});
    bomber2.ApplySkill(*secondKit.Make(SkillType::Kamikadze, 100.0f,
                                       {{"PercentChance", 50}, {"ExplodeRadius", 2}}));
    secondKit.Rolls().Script({true});
    Hit(bomber2, 500.0f);
    EXPECT_EQ(HealthOf(near2), 90.0f) << "the unit's hit value, at 100 %";
    EXPECT_EQ(HealthOf(far2), 100.0f);
    // Compared with the first field's tower, which started with the same health; the blast takes
    // nothing from a tower.
    EXPECT_EQ(second.Tower(PlayerType::Red).Health()->CurrentHealth(), towerHealth);
}

TEST_F(SkillEffectsTest, PiercingShotFliesOnToTheNextFoeInLineButNeverPastATower) {
    SkillKit kit(field);
    // Far enough that the downward flight from the archer's bow stays within the line's angle.
    Unit& archer = Ready(PlayerType::Blue, "Archer", {});
    Unit& first = Ready(PlayerType::Red, "Warrior", {0.0f, 0.0f, 6.0f});
    // Seen from the first foe, this one is 4 to the side and 1 ahead, far off the line of flight.
    Unit& aside = Ready(PlayerType::Red, "Warrior", {4.0f, 0.0f, 7.0f});
    Unit& behind = Ready(PlayerType::Red, "Warrior", {0.0f, 0.0f, 9.0f});
    archer.ApplySkill(*kit.Make(SkillType::PiercingShot, 40.0f));
    kit.Rolls().Script({true});

    Attack(archer);
    // Covers both legs of the flight, to z 6 and on to z 9.
    Run(1.5);

    EXPECT_EQ(HealthOf(first), 88.0f);
    // The second foe takes the full 12 as well; the arrow loses no damage on the way.
    EXPECT_EQ(HealthOf(behind), 88.0f);
    EXPECT_EQ(HealthOf(aside), 100.0f);
    EXPECT_EQ(kit.Sounds().size(), 1u);

    const TowerShot atTower = TowerDamageOfASuccessfulRoll(SkillType::PiercingShot);
    EXPECT_EQ(atTower.damage, 12.0f);
    EXPECT_EQ(atTower.skillSounds, 0u) << "against the tower, the normal arrow";
}

TEST_F(SkillEffectsTest, SniperFocusFiresTheTargetsWholeHealthButNotAtATower) {
    SkillKit kit(field);
    Unit& sniper = Ready(PlayerType::Blue, "Archer", {});
    Unit& foe = Ready(PlayerType::Red, "Warrior", {0.0f, 0.0f, 4.0f});
    // Leaves 70 of 100, so a shot worth the current health can be told from one worth the maximum.
    foe.Health()->Reduce(30.0f);
    sniper.ApplySkill(*kit.Make(SkillType::SniperFocus, 10.0f));
    kit.Rolls().Script({false, true});

    Attack(sniper);
    // The first arrow has to land before the second attack, so that 70 - 12 = 58 is the health the
    // focused shot takes.
    Run(1.0);
    EXPECT_EQ(HealthOf(foe), 58.0f) << "a failed roll shoots the normal arrow";
    Attack(sniper);
    Run(1.0);
    EXPECT_EQ(log.Damages(), (std::vector<float>{12.0f, 58.0f}));
    EXPECT_TRUE(foe.Health()->IsDie());

    const TowerShot atTower = TowerDamageOfASuccessfulRoll(SkillType::SniperFocus);
    EXPECT_EQ(atTower.damage, 12.0f) << "against the tower, the normal arrow";
    EXPECT_EQ(atTower.skillSounds, 0u);
}

// The attack adds the level's 50 percent to the hit value, 10 x 1.5 = 15, with no bullet and so no
// time to run.
TEST_F(SkillEffectsTest, HeroResolveReachesOnlyALivingTargetAndHitsAtOnce) {
    SkillKit kit(field);
    Unit& hero = Ready(PlayerType::Blue, "Warrior", {});
    Unit& foe = Ready(PlayerType::Red, "Warrior", {0.0f, 0.0f, 1.0f});
    hero.ApplySkill(*kit.Make(SkillType::HeroResolve, 50.0f));
    // Taken after ApplySkill, so that it refers to the wrapped attack and not the plain one.
    const auto& action = hero.ActionBehaviour();

    EXPECT_FALSE(action->CheckDistance()) << "no target yet";
    (void)action->GetTarget();
    EXPECT_TRUE(action->CheckDistance());
    action->Execute();
    EXPECT_EQ(log.Damages(), std::vector<float>{15.0f});

    field.Runtime().Destroy(foe.GetGameObject());
    // One step lets the destruction take effect before the distance is asked again.
    field.App().Step();
    EXPECT_FALSE(action->CheckDistance()) << "its target is gone";
    // With the target gone, Execute must return without touching it and without a new number.
    action->Execute();
    EXPECT_EQ(log.Damages().size(), 1u);
}

TEST_F(SkillEffectsTest, DefendersShieldIgnoresHitsWhileItsBlockLasts) {
    SkillKit kit(field);
    Unit& unit = Ready(PlayerType::Blue, "Warrior", {});
    unit.ApplySkill(*kit.Make(SkillType::DefendersShield, 2.5f));
    EXPECT_TRUE(unit.BuffReceiver()->IsActiveBuff(Vesk::EBuff::Block));

    Hit(unit, 30.0f);
    Run(1.9);
    Hit(unit, 30.0f);
    EXPECT_EQ(HealthOf(unit), 100.0f);
    Run(0.5);
    EXPECT_FALSE(unit.BuffReceiver()->IsActiveBuff(Vesk::EBuff::Block)) << "2.5 rounds to 2 s";
    Hit(unit, 30.0f);
    EXPECT_EQ(HealthOf(unit), 70.0f);
}

TEST_F(SkillEffectsTest, RighteousFurySpeedsTheAttackFromItsBuildSpeed) {
    SkillKit kit(field);
    Unit& unit = Ready(PlayerType::Blue, "Warrior", {});
    unit.ApplySkill(*kit.Make(SkillType::RighteousFury, 50.0f));
    const auto* animator = unit.Animator()->GetComponent<engine::Animator>();
    // A level value of 50 means 50 percent more, which gives 1.5 on the animator's attack speed.
    EXPECT_FLOAT_EQ(animator->GetFloat(Vesk::UnitAnimator::kSpeedAttack), 1.5f);
    Hit(unit, 30.0f);
    EXPECT_EQ(HealthOf(unit), 70.0f) << "hits pass unchanged";
}

TEST_F(SkillEffectsTest, RegenerationHealsAShareOfTheInitialHealthEachSecond) {
    SkillKit kit(field);
    Unit& unit = Ready(PlayerType::Blue, "Warrior", {});
    // This kind is put on through WrapPassiveBuff and the unit's container instead of ApplySkill.
    kit.Make(SkillType::Regeneration, 5.0f)->WrapPassiveBuff(unit.Container());
    Run(1.2);
    EXPECT_EQ(HealthOf(unit), 100.0f) << "nothing above the maximum";
    Hit(unit, 12.0f);
    // Each run takes in one whole second mark, hence one heal of 5: 88 to 93, then 98, then 100,
    // where the cap takes all but 2.
    Run(1.1);
    EXPECT_EQ(HealthOf(unit), 93.0f);
    Run(1.1);
    EXPECT_EQ(HealthOf(unit), 98.0f);
    Run(1.1);
    EXPECT_EQ(HealthOf(unit), 100.0f);
}

// Bullets and their callbacks hold the target's slot and the shooter's effect safely.
TEST_F(SkillEffectsTest, ShotsInFlightSurviveTheirTargetOrShooterGoing) {
    SkillKit kit(field);
    Unit& poisoner = Ready(PlayerType::Blue, "Archer", {});
    Unit& victim = Ready(PlayerType::Red, "Warrior", {0.0f, 0.0f, 6.0f});
    poisoner.ApplySkill(*kit.Make(SkillType::PoisonMastery, 3.0f));
    Attack(poisoner);
    // Destroyed while the arrow is still on its way, so both the hit and the poison callback find
    // no target.
    field.Runtime().Destroy(victim.GetGameObject());
    Run(1.5);
    EXPECT_TRUE(log.hits.empty()) << "the target was gone before the poison could land";

    // Set 3 to the side of the first pair, so its line of flight is clear of the poisoner.
    Unit& piercer = Ready(PlayerType::Blue, "Archer", {3.0f, 0.0f, 0.0f});
    Unit& first = Ready(PlayerType::Red, "Warrior", {3.0f, 0.0f, 6.0f});
    Unit& behind = Ready(PlayerType::Red, "Warrior", {3.0f, 0.0f, 9.0f});
    piercer.ApplySkill(*kit.Make(SkillType::PiercingShot, 40.0f));
    kit.Rolls().Script({true});
    Attack(piercer);
    field.Runtime().Destroy(piercer.GetGameObject());
    Run(1.5);
    // The bullet carries its own damage, so the first foe still loses 12 although the shooter is
    // gone.
    EXPECT_EQ(HealthOf(first), 88.0f);
    EXPECT_EQ(HealthOf(behind), 100.0f) << "the shooter's effect was gone when the arrow landed";
}

}  // namespace
