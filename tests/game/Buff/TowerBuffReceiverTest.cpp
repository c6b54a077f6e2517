/*
 * Feeds buffs to the tower's receiver and checks which are taken, how one replaces another and
 * what Reset leaves. A buff that is not taken does not tick, so it shows as neither an active type
 * nor a change in health. The tests take 50 of the tower's 100 health first, which leaves room for
 * healing to be seen.
 */
#include "game/Buff/TowerBuffReceiver.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/Buff/BlockBuff.h"
#include "game/Buff/PoisonBuff.h"
#include "game/Buff/RecoveryBuff.h"
#include "game/Buff/RecoveryTowerBuff.h"
#include "game/Buff/StunBuff.h"
#include "game/Unit/UnitFixture.h"

namespace {

using engine::Ref;
using Vesk::EBuff;

constexpr float kFrame = 1.0f / 8.0f;

class TowerBuffReceiverTest : public UnitTesting::UnitFixture {
protected:
    void Frames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            _receiver.Update(kFrame);
        }
    }

    Vesk::IHealth& Health() { return *_playerTower->Health(); }
    // Built with empty effect and transform references, so the healing shows in the health alone.
    std::unique_ptr<Vesk::RecoveryTowerBuff> Regeneration(int seconds, float value) {
        return std::make_unique<Vesk::RecoveryTowerBuff>(
            EBuff::Recovery, _playerTower->Health(), seconds, value,
            Ref<Vesk::ParticleController>(), Ref<engine::Transform>());
    }

    Vesk::TowerBuffReceiver _receiver;
};

TEST_F(TowerBuffReceiverTest, TakesOnlyTheTowersRegeneration) {
    auto damagable = std::make_shared<UnitTesting::FakeDamagable>();
    _receiver.Add(std::make_unique<Vesk::PoisonBuff>(EBuff::Poisoning, damagable, 5, 10.0f,
                                                     std::nullopt, std::nullopt,
                                                     Ref<Vesk::ParticleController>()));
    _receiver.Add(std::make_unique<Vesk::StunBuff>(EBuff::Stun, damagable, 5,
                                                   Ref<Vesk::ParticleController>()));
    _receiver.Add(std::make_unique<Vesk::BlockBuff>(EBuff::Block, damagable, 5,
                                                    Ref<Vesk::ParticleController>()));
    Health().Reduce(50.0f);
    // This buff carries EBuff::Recovery just as the accepted tower buff does, so the type alone
    // does not decide what the receiver takes.
    _receiver.Add(std::make_unique<Vesk::RecoveryBuff>(EBuff::Recovery, _playerTower->Health(), 5,
                                                       10.0f, Ref<Vesk::ParticleController>(),
                                                       Ref<engine::Transform>()));
    // Enough for one counted second: a poison that had been taken would have hit, and the recovery
    // would have raised the health above 50.
    Frames(9);
    for (const EBuff type : {EBuff::Poisoning, EBuff::Stun, EBuff::Recovery, EBuff::Block}) {
        EXPECT_FALSE(_receiver.IsActiveBuff(type));
    }
    EXPECT_TRUE(damagable->taken.empty());
    EXPECT_FLOAT_EQ(Health().CurrentHealth(), 50.0f);
}

TEST_F(TowerBuffReceiverTest, RegenerationHealsEachSecondAndIsReplacedByTheNextOne) {
    Health().Reduce(50.0f);
    _receiver.Add(Regeneration(10000, 5.0f));
    Frames(9);
    EXPECT_FLOAT_EQ(Health().CurrentHealth(), 55.0f);

    _receiver.Add(Regeneration(1, 20.0f));
    Frames(9);
    // 55 + 20 = 75; had the first regeneration gone on beside it, the health would be 80. The
    // single second is used up in the same frame, so nothing stays active.
    EXPECT_FLOAT_EQ(Health().CurrentHealth(), 75.0f);
    EXPECT_FALSE(_receiver.IsActiveBuff(EBuff::Recovery));
}

TEST_F(TowerBuffReceiverTest, ResetDropsTheRegeneration) {
    Health().Reduce(50.0f);
    _receiver.Add(Regeneration(10, 5.0f));
    _receiver.Reset();
    Frames(9);
    EXPECT_FALSE(_receiver.IsActiveBuff(EBuff::Recovery));
    // A regeneration still in place would have made it 55.
    EXPECT_FLOAT_EQ(Health().CurrentHealth(), 50.0f);
}

}  // namespace
