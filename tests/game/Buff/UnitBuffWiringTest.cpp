// The receiver wired into a real unit the way a unit composer does: the unit makes it once,
// ticks it with its own frame and resets it when it leaves play.

#include <gtest/gtest.h>

#include <memory>

#include "game/Buff/StunBuff.h"
#include "game/Buff/UnitBuffReceiver.h"
#include "game/Unit/UnitFixture.h"
#include "game/Vfx/ParticleController.h"
#include "game/Vfx/UnitVfxsContainer.h"

namespace {

using engine::Ref;
using Vesk::EBuff;
using Vesk::ParticleController;
using Vesk::UnitBehaviourState;
using Vesk::UnitVfxsContainer;

// Gives null when the unit has no anchor object or the anchor carries no container, so callers
// have to allow for both.
UnitVfxsContainer* HolderOf(const Vesk::Unit& unit) {
    engine::GameObject* anchor = unit.Design().VfxsContainer.Get();
    return anchor != nullptr ? anchor->GetComponent<UnitVfxsContainer>() : nullptr;
}

class UnitBuffWiringTest : public UnitTesting::UnitFixture {
protected:
    // The links are filled in before Build receives them. The container is added to the finished
    // template, so that units spawned from it bring one along. _stunTemplate already exists here
    // because member initialisers run before this body.
    UnitBuffWiringTest() {
        Vesk::UnitLinks links = Links();
        // The container is looked up when the link is called, for the unit passed in, and not when
        // the link is set.
        links.CreateBuffReceiver = [](Vesk::Unit& unit) {
            return std::make_unique<Vesk::UnitBuffReceiver>(Ref<Vesk::Unit>(unit),
                                                            Ref<UnitVfxsContainer>(HolderOf(unit)));
        };
        links.DeactivateEffects = [](Vesk::Unit& unit) {
            if (UnitVfxsContainer* holder = HolderOf(unit)) {
                holder->Deactivate();
            }
        };
        _template = Vesk::UnitTemplateBuilder(_runtime, Vesk::ModelType::DefaultBH, links, {})
                        .Build(UnitTesting::ReadConfig(UnitTesting::UnitJson("Footman", "Melee")));
        _template->GetComponent<Vesk::Unit>()
            ->Design()
            .VfxsContainer->AddComponent<UnitVfxsContainer>();
        _stunTemplate->AddComponent<engine::ParticleSystem>().SetLoop(true);
        _stunFx = Ref<ParticleController>(&_stunTemplate->AddComponent<ParticleController>());
    }

    std::unique_ptr<engine::GameObject> _stunTemplate = _runtime.CreateTemplate("Fx/Stun");
    Ref<ParticleController> _stunFx;
};

TEST_F(UnitBuffWiringTest, TheUnitTicksItsStunAndDropsItWhenItLeavesPlay) {
    Vesk::Unit& unit = SpawnReady();
    UnitVfxsContainer* holder = HolderOf(unit);
    ASSERT_NE(holder, nullptr);
    unit.BuffReceiver()->Add(
        std::make_unique<Vesk::StunBuff>(EBuff::Stun, unit.Damagable(), 1, _stunFx));
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Waiting);
    // Stops here when no instance was made, since the next line dereferences it.
    ASSERT_TRUE(holder->GetVfx(*_stunFx));
    EXPECT_EQ(holder->GetVfx(*_stunFx)->GetGameObject().Parent(), &holder->GetGameObject());

    // Eight steps of 1/8 s end exactly on 1.0 s, which does not count yet; the ninth passes it and
    // the stun expires.
    Step(8);
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Waiting);
    Step(1);
    EXPECT_FALSE(unit.BuffReceiver()->IsActiveBuff(EBuff::Stun));
    // Any state but Waiting will do, as a step runs the unit itself and not just the receiver.
    EXPECT_NE(unit.CurrentState(), UnitBehaviourState::Waiting);
    // The instance stays in the container after the stun and is merely switched off, so GetVfx
    // still finds it.
    EXPECT_FALSE(holder->GetVfx(*_stunFx)->GetGameObject().ActiveSelf());

    unit.BuffReceiver()->Add(
        std::make_unique<Vesk::StunBuff>(EBuff::Stun, unit.Damagable(), 5, _stunFx));
    // No step follows, so the five seconds cannot have run out: leaving play by itself drops the
    // stun and hides its effect.
    unit.Deactivate();
    EXPECT_FALSE(unit.BuffReceiver()->IsActiveBuff(EBuff::Stun));
    EXPECT_FALSE(holder->GetVfx(*_stunFx)->GetGameObject().ActiveSelf());
}

}  // namespace
