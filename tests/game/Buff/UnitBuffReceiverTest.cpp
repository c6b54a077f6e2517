/*
 * Exercises a unit's buff receiver: Add applies a buff's state and effect at once, Update ticks
 * the buffs and takes out those whose condition fails, and Reset drops them all. There is one buff
 * per type, so a later one replaces the earlier one and starts its own countdown. The tests read
 * the result from the unit's state and health and from the effect instance that the vfx container
 * keeps for a template. Time is passed by hand in 1/8 s frames, nine to a counted second.
 */
#include "game/Buff/UnitBuffReceiver.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/Buff/BlockBuff.h"
#include "game/Buff/PoisonBuff.h"
#include "game/Buff/RecoveryBuff.h"
#include "game/Buff/RecoveryTowerBuff.h"
#include "game/Buff/StunBuff.h"
#include "game/Unit/UnitFixture.h"
#include "game/Vfx/ParticleController.h"
#include "game/Vfx/UnitVfxsContainer.h"

namespace {

using engine::Ref;
using Vesk::EBuff;
using Vesk::ParticleController;
using Vesk::UnitBehaviourState;

constexpr float kFrame = 1.0f / 8.0f;

class UnitBuffReceiverTest : public UnitTesting::UnitFixture {
protected:
    // Initialisation follows the declaration order below: the unit first, then the container on
    // its anchor, then the receiver that refers to both.
    UnitBuffReceiverTest()
        : _unit(SpawnReady()),
          _vfxs(_unit.Design().VfxsContainer->AddComponent<Vesk::UnitVfxsContainer>()),
          _receiver(Ref<Vesk::Unit>(_unit), Ref<Vesk::UnitVfxsContainer>(_vfxs)) {}

    // The particle system loops, so the effect does not run out by itself while a test watches it.
    // The returned reference stays valid when the vector grows, as only the owning pointers move.
    Ref<ParticleController> Effect(const std::string& name) {
        auto& templ = _templates.emplace_back(_runtime.CreateTemplate(name));
        templ->AddComponent<engine::ParticleSystem>().SetLoop(true);
        return Ref<ParticleController>(&templ->AddComponent<ParticleController>());
    }

    std::unique_ptr<Vesk::StunBuff> Stun(int seconds) {
        return std::make_unique<Vesk::StunBuff>(EBuff::Stun, _unit.Damagable(), seconds, _stunFx);
    }
    std::unique_ptr<Vesk::PoisonBuff> Poison(int seconds, Ref<ParticleController> vfx) {
        return std::make_unique<Vesk::PoisonBuff>(EBuff::Poisoning, _unit.Damagable(), seconds,
                                                  10.0f, std::nullopt, std::nullopt, vfx);
    }

    void Frames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            _receiver.Update(kFrame);
        }
    }

    // Whether the unit shows the template's effect, and where.
    bool Shows(const Ref<ParticleController>& templ) {
        // A template without an instance in the container counts as not shown.
        ParticleController* vfx = _vfxs.GetVfx(*templ).Get();
        return vfx != nullptr && vfx->GetGameObject().ActiveInHierarchy();
    }
    // Call this only for an effect that has been shown, because the instance is dereferenced
    // unchecked.
    engine::Vec3 ShownAt(const Ref<ParticleController>& templ) {
        return _vfxs.GetVfx(*templ)->GetTransform().LocalPosition();
    }

    // Declared before _stunFx, whose initialiser calls Effect and appends here; the other way
    // round it would use a vector that does not exist yet.
    std::vector<std::unique_ptr<engine::GameObject>> _templates;
    Ref<ParticleController> _stunFx = Effect("Fx/Stun");
    Vesk::Unit& _unit;
    Vesk::UnitVfxsContainer& _vfxs;
    Vesk::UnitBuffReceiver _receiver;
};

TEST_F(UnitBuffReceiverTest, ASecondStunRestartsTheCountdownAndKeepsOneStun) {
    ASSERT_NE(_unit.CurrentState(), UnitBehaviourState::Waiting);
    _receiver.Add(Stun(2));
    EXPECT_EQ(_unit.CurrentState(), UnitBehaviourState::Waiting);
    EXPECT_TRUE(Shows(_stunFx));
    EXPECT_EQ(ShownAt(_stunFx).y, 4.0f);

    Frames(9);
    _receiver.Add(Stun(2));
    EXPECT_EQ(_unit.CurrentState(), UnitBehaviourState::Waiting);
    // The second stun needs 18 frames from its own start. The first would have ended after 9 of
    // these, so a unit still waiting here shows that the countdown was restarted.
    Frames(17);
    EXPECT_TRUE(_receiver.IsActiveBuff(EBuff::Stun));
    EXPECT_EQ(_unit.CurrentState(), UnitBehaviourState::Waiting);

    // One stun: when it expires the unit is free, whatever it did before.
    Frames(1);
    EXPECT_FALSE(_receiver.IsActiveBuff(EBuff::Stun));
    EXPECT_EQ(_unit.CurrentState(), UnitBehaviourState::Idle);
    EXPECT_FALSE(Shows(_stunFx));
}

TEST_F(UnitBuffReceiverTest, AReplacedBuffsEffectIsTurnedOffOnlyWhenTheNewOneShowsAnother) {
    const Ref<ParticleController> green = Effect("Fx/PoisonGreen");
    const Ref<ParticleController> purple = Effect("Fx/PoisonPurple");
    _receiver.Add(Poison(3, green));
    EXPECT_TRUE(Shows(green));
    EXPECT_EQ(ShownAt(green).y, 2.0f);

    // The same template again: the effect must survive the replacement and not be switched off
    // with the old buff.
    _receiver.Add(Poison(3, green));
    EXPECT_TRUE(Shows(green));
    _receiver.Add(Poison(3, purple));
    EXPECT_FALSE(Shows(green));
    EXPECT_TRUE(Shows(purple));

    // The poison in force is the last one: one hit per second, not one per poison added.
    Frames(9);
    // 100 - 10; three poisons side by side would have left 70.
    EXPECT_FLOAT_EQ(_unit.Health()->CurrentHealth(), 90.0f);
}

TEST_F(UnitBuffReceiverTest, BothRecoveryKindsShareTheirTypeAndReplaceEachOther) {
    _unit.Health()->Reduce(50.0f);
    _receiver.Add(std::make_unique<Vesk::RecoveryBuff>(EBuff::Recovery, _unit.Health(), 10, 10.0f,
                                                       Ref<ParticleController>(),
                                                       Ref<engine::Transform>()));
    _receiver.Add(std::make_unique<Vesk::RecoveryTowerBuff>(EBuff::Recovery, _unit.Health(), 10,
                                                            3.0f, Ref<ParticleController>(),
                                                            Ref<engine::Transform>()));
    Frames(9);
    // 50 + 3. The first recovery alone would give 60, and both together 63.
    EXPECT_FLOAT_EQ(_unit.Health()->CurrentHealth(), 53.0f);
    EXPECT_TRUE(_receiver.IsActiveBuff(EBuff::Recovery));
    EXPECT_FALSE(_receiver.IsActiveBuff(EBuff::Poisoning));
}

TEST_F(UnitBuffReceiverTest, ExpiredBuffsLeaveInTheSameFrameAfterTickingAndTheRestTickOn) {
    const Ref<ParticleController> poisonFx = Effect("Fx/Poison");
    const Ref<ParticleController> shieldFx = Effect("Fx/Shield");
    _receiver.Add(Stun(1));
    _receiver.Add(Poison(1, poisonFx));
    _receiver.Add(std::make_unique<Vesk::BlockBuff>(EBuff::Block, _unit.Damagable(), 2, shieldFx));
    EXPECT_EQ(ShownAt(shieldFx).y, 0.0f);

    Frames(9);
    EXPECT_FALSE(_receiver.IsActiveBuff(EBuff::Stun));
    EXPECT_FALSE(_receiver.IsActiveBuff(EBuff::Poisoning));
    EXPECT_TRUE(_receiver.IsActiveBuff(EBuff::Block));
    // The poison's only hit fell in the frame in which it expired, so a buff ticks before it is
    // taken out.
    EXPECT_FLOAT_EQ(_unit.Health()->CurrentHealth(), 90.0f);
    EXPECT_EQ(_unit.CurrentState(), UnitBehaviourState::Idle);
    EXPECT_FALSE(Shows(_stunFx));
    EXPECT_FALSE(Shows(poisonFx));
    EXPECT_TRUE(Shows(shieldFx));
    Frames(9);
    EXPECT_FALSE(Shows(shieldFx));
}

TEST_F(UnitBuffReceiverTest, AZeroSecondStunRunsItsEntryAndLeavesOnTheNextFrame) {
    _receiver.Add(Stun(0));
    // A stun of zero seconds fails its condition from the start, yet Add still runs its entry; the
    // next Update is what removes it.
    EXPECT_EQ(_unit.CurrentState(), UnitBehaviourState::Waiting);
    EXPECT_TRUE(Shows(_stunFx));
    Frames(1);
    EXPECT_EQ(_unit.CurrentState(), UnitBehaviourState::Idle);
    EXPECT_FALSE(Shows(_stunFx));
}

TEST_F(UnitBuffReceiverTest, ResetFreesAStunnedUnitAndHidesItsEffects) {
    const Ref<ParticleController> poisonFx = Effect("Fx/Poison");
    _receiver.Add(Poison(5, poisonFx));
    _receiver.Add(Stun(5));
    _receiver.Reset();
    EXPECT_EQ(_unit.CurrentState(), UnitBehaviourState::Idle);
    EXPECT_FALSE(Shows(_stunFx));
    EXPECT_FALSE(Shows(poisonFx));
    for (const EBuff type : {EBuff::Poisoning, EBuff::Stun, EBuff::Recovery, EBuff::Block}) {
        EXPECT_FALSE(_receiver.IsActiveBuff(type));
    }
}

// A hit that empties the receiver while the hitting buff ticks (a death resets every buff).
class ResettingDamagable final : public Vesk::IDamagable {
public:
    // Keeps a plain reference, so the receiver has to outlive this object. In the test below the
    // receiver owns the poison, which in turn holds this.
    explicit ResettingDamagable(Vesk::IBuffable& receiver) : _receiver(receiver) {}
    [[nodiscard]] float OffsetDistance() const override { return 0.0f; }
    [[nodiscard]] float HealthPercentage() const override { return 1.0f; }
    [[nodiscard]] engine::Vec3 GetPosition(engine::Vec3) const override { return {}; }
    void TakeDamage(float, const std::optional<std::string>&,
                    const std::optional<engine::ColourGradient>&) override {
        // Runs inside the poison's own Update, so the receiver is emptied while it is still
        // walking its buffs.
        _receiver.Reset();
    }

private:
    Vesk::IBuffable& _receiver;
};

TEST_F(UnitBuffReceiverTest, ABuffWhoseTickResetsTheReceiverEndsTheWalkSafely) {
    _receiver.Add(std::make_unique<Vesk::PoisonBuff>(
        EBuff::Poisoning, std::make_shared<ResettingDamagable>(_receiver), 3, 10.0f, std::nullopt,
        std::nullopt, Effect("Fx/Poison")));
    _receiver.Add(Stun(5));
    // The poison hits on the ninth frame. The stun has four seconds left then, so the reset must
    // be what removed it and freed the unit.
    Frames(9);
    EXPECT_FALSE(_receiver.IsActiveBuff(EBuff::Poisoning));
    EXPECT_FALSE(_receiver.IsActiveBuff(EBuff::Stun));
    EXPECT_EQ(_unit.CurrentState(), UnitBehaviourState::Idle);
}

}  // namespace
