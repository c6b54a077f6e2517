// A unit made from the shipped assets with the wired links: its bundle names the effect holder
// on its "Vfxs" anchor and, for a ranged unit, the bullet template; its buff receiver shows
// effects in that holder, which the unit's leaving play switches off; hits reach the damage
// relay and flash the shown model.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Battle/BattleField.h"
#include "game/Buff/StunBuff.h"
#include "game/Buff/UnitBuffReceiver.h"
#include "game/Targeting/MeleeClassic.h"
#include "game/Targeting/RangeClassic.h"
#include "game/Unit/RangeUnit.h"
#include "game/Unit/UnitAnimator.h"
#include "game/Vfx/UnitVfxsContainer.h"

namespace {

using Vesk::PlayerType;
using Vesk::UnitWiring;

// Spawns a ranged and a melee unit through the field and checks that the wired parts refer to the
// same objects: holder, bundle, buff receiver, attack and relay. The field has to be declared
// before the two unit references, which are initialised from it. Tests that need a unit in play
// first run half a second and a frame to get it past its spawn.
class UnitWiringTest : public ::testing::Test {
protected:
    BattleTesting::BattleField _field{1};
    // Far apart, so neither reaches the other.
    Vesk::Unit& _archer = _field.Spawn(PlayerType::Blue, "Archer", {0.0f, 0.0f, -20.0f});
    Vesk::Unit& _footman = _field.Spawn(PlayerType::Red, "Footman", {0.0f, 0.0f, 20.0f});
};

TEST_F(UnitWiringTest, TheBundleNamesTheHolderOnTheAnchorAndTheBulletTemplate) {
    for (Vesk::Unit* unit : {&_archer, &_footman}) {
        // The holder can be reached by three ways, this lookup, the anchor object and the
        // container, and all must lead to the same one.
        Vesk::UnitVfxsContainer* holder = UnitWiring::EffectHolder(*unit);
        ASSERT_NE(holder, nullptr) << unit->Name();
        EXPECT_EQ(&holder->GetGameObject(), unit->Design().VfxsContainer.Get());
        EXPECT_EQ(unit->Container().UnitVfxsContainer.Get(), holder);
        // A second holder on the anchor would split the effects, and switching one off would leave
        // those of the other showing.
        EXPECT_EQ(unit->Design().VfxsContainer->GetComponents<Vesk::UnitVfxsContainer>().size(), 1u)
            << "the receiver and the bundle asked for one holder";
        EXPECT_NE(unit->Container().Detector.Get(), nullptr);
        EXPECT_NE(dynamic_cast<const Vesk::UnitBuffReceiver*>(unit->BuffReceiver().Get()), nullptr);
    }
    // A cast to a reference throws if the archer isn't a RangeUnit, so the test stops here rather
    // than reading a wrong type.
    const auto& range = dynamic_cast<const Vesk::RangeUnit&>(_archer);
    ASSERT_NE(range.BulletPrefab().Get(), nullptr);
    // The unit keeps the template object, while the container keeps the Bullet component on it;
    // the footman has neither use nor entry for one.
    EXPECT_EQ(_archer.Container().BulletPrefab.Get(),
              range.BulletPrefab()->GetComponent<Vesk::Bullet>());
    EXPECT_EQ(_footman.Container().BulletPrefab.Get(), nullptr);

    EXPECT_NE(dynamic_cast<Vesk::UnitSystem::RangeClassic*>(_archer.ActionBehaviour().get()),
              nullptr);
    EXPECT_NE(dynamic_cast<Vesk::UnitSystem::MeleeClassic*>(_footman.ActionBehaviour().get()),
              nullptr);
}

TEST_F(UnitWiringTest, AStunShowsInTheHolderUntilTheUnitLeavesPlay) {
    // Owned by the test, since stunFx refers to a component on it and the holder is asked for its
    // instance by that template.
    std::unique_ptr<engine::GameObject> stunTemplate = _field.Runtime().CreateTemplate("Fx/Stun");
    // Looping keeps the effect from running out by itself, so that it can be the unit's leaving
    // that ends it.
    stunTemplate->AddComponent<engine::ParticleSystem>().SetLoop(true);
    engine::Ref<Vesk::ParticleController> stunFx(
        &stunTemplate->AddComponent<Vesk::ParticleController>());
    _field.App().RunFor(0.5 + BattleTesting::kFrame);
    ASSERT_TRUE(_footman.IsReady());

    // Five is far more than this test lets pass, as no time runs after this call.
    _footman.BuffReceiver()->Add(
        std::make_unique<Vesk::StunBuff>(Vesk::EBuff::Stun, _footman.Damagable(), 5, stunFx));
    Vesk::UnitVfxsContainer* holder = UnitWiring::EffectHolder(_footman);
    const engine::Ref<Vesk::ParticleController> shown = holder->GetVfx(*stunFx);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(_footman.CurrentState(), Vesk::UnitBehaviourState::Waiting);

    // Both the effect and the buff must end inside this call, with no further frame.
    _footman.Deactivate();
    EXPECT_FALSE(shown->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(_footman.BuffReceiver()->IsActiveBuff(Vesk::EBuff::Stun));
}

TEST_F(UnitWiringTest, AHitReachesTheDamageRelayAndFlashesTheShownModel) {
    // Counts the numbers sent to the relay; one hit must send one.
    int numbers = 0;
    Vesk::FlyingText::Instance(_field.Runtime())
        ->OnDamageEvent()
        .AddListener(
            engine::ListenerKey(this, 1),
            [&numbers](float, const std::optional<std::string>&,
                       const std::optional<engine::ColourGradient>&, engine::Vec3) { ++numbers; });
    _field.App().RunFor(0.5 + BattleTesting::kFrame);

    _archer.Damagable()->TakeDamage(10.0f, std::nullopt, std::nullopt);
    EXPECT_EQ(numbers, 1);
    const auto* sprite = _archer.Animator()->GetGameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // GetColour keeps the tint during a flash, while EffectiveColour is what is drawn at the
    // moment.
    const engine::Colour tint = sprite->GetColour();
    // If the tint were the flash colour, the next check would pass without any flash.
    ASSERT_NE(tint, UnitWiring::kHitFlash);
    EXPECT_EQ(sprite->EffectiveColour(), UnitWiring::kHitFlash);
    // Longer than the flash lasts, so the drawn colour must be the tint again.
    _field.App().RunFor(0.25);
    EXPECT_EQ(sprite->EffectiveColour(), tint) << "the flash left the archer without its tint";
}

TEST_F(UnitWiringTest, EveryModelWearsItsSidesColourFromEachLife) {
    // Gathers the colours of all models, hidden ones included, with the side mark's last: three
    // entries for two models and the mark.
    const auto colours = [](const Vesk::Unit& unit) {
        std::vector<engine::Colour> worn;
        for (const Vesk::UnitModelData& model : unit.Design().ModelData) {
            worn.push_back(model.Model()->GetComponent<engine::SpriteRenderer>()->GetColour());
        }
        worn.push_back(unit.Design().SideMark->GetComponent<engine::SpriteRenderer>()->GetColour());
        return worn;
    };
    using Colours = std::vector<engine::Colour>;
    const engine::Colour blue = BattleTesting::kSides.Blue;
    const engine::Colour red = BattleTesting::kSides.Red;
    EXPECT_EQ(colours(_archer), (Colours{blue, blue, blue}));
    EXPECT_EQ(colours(_footman), (Colours{red, red, red}));

    // A unit object back from the pool takes the side of its new life.
    _archer.Init(PlayerType::Red, {}, {}, Vesk::Brimholds::Data::UnitStats{});
    // No time has run since Init, so it is Init that repaints the models and the mark.
    EXPECT_EQ(colours(_archer), (Colours{red, red, red}));
}

// Needs no field, as the links are built from two empty services and never called.
TEST(UnitWiringLinksTest, WithoutServicesTheUnitPlaysNoSoundAndShowsNoNumbers) {
    const Vesk::UnitLinks links = UnitWiring::Links({}, {});
    // An empty function stands for a missing service, so a caller has to test the link before
    // using it.
    EXPECT_FALSE(links.PlayBattleSound);
    EXPECT_FALSE(links.ShowDamage);
    // These eight work without the services and must be set in any case.
    EXPECT_TRUE(links.CreateDetector && links.SetTowers && links.CreateBuffReceiver &&
                links.CompleteContainer && links.CreateAttack && links.DeactivateEffects &&
                links.Blink && links.ShowSide);
}

}  // namespace
