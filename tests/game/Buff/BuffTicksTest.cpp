/*
 * Ticks poison, stun and block buffs in 1/8 s frames against a fake victim and checks when they
 * hit and when they end. A test builds its buffs around a shared RecordingDamagable, passes time
 * with Update and then reads the recorded hits or asks Condition, which is what tells that a buff
 * is over. A counted second takes nine frames and not eight, so the frame counts here are built on
 * nine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ColourGradient.h"
#include "game/Buff/BlockBuff.h"
#include "game/Buff/PoisonBuff.h"
#include "game/Buff/StunBuff.h"
#include "game/Unit/IDamagable.h"

namespace {

using Vesk::EBuff;

// A fraction that float holds exactly, so sums have no rounding: eight frames make exactly 1.0 s,
// which is not yet more than 1.0, and the ninth makes 1.125 s and counts.
constexpr float kFrame = 1.0f / 8.0f;

// Records every hit with its icon and colour.
class RecordingDamagable final : public Vesk::IDamagable {
public:
    struct Hit {
        float damage;
        std::optional<std::string> icon;
        bool coloured;
    };

    [[nodiscard]] float OffsetDistance() const override { return 0.0f; }
    [[nodiscard]] float HealthPercentage() const override { return percentage; }
    [[nodiscard]] engine::Vec3 GetPosition(engine::Vec3) const override { return {}; }
    void TakeDamage(float damage, const std::optional<std::string>& icon,
                    const std::optional<engine::ColourGradient>& color) override {
        hits.push_back({damage, icon, color.has_value()});
    }

    // Set by the tests and returned by HealthPercentage; at 0 the condition of a buff on this
    // victim fails.
    float percentage = 1.0f;
    std::vector<Hit> hits;
};

// Frame numbers (from 1) at which the poison hit, over the given frames.
std::vector<int> HitFrames(Vesk::PoisonBuff& poison, RecordingDamagable& victim, int frames) {
    std::vector<int> result;
    // The numbering starts again at 1 on each call, while the buff keeps its gathered time between
    // calls.
    for (int frame = 1; frame <= frames; ++frame) {
        const std::size_t before = victim.hits.size();
        poison.Update(kFrame);
        if (victim.hits.size() != before) {
            result.push_back(frame);
        }
    }
    return result;
}

TEST(PoisonBuffTest, ThreeSecondsHitThreeTimesJustAfterEachGatheredSecondThenEnd) {
    auto victim = std::make_shared<RecordingDamagable>();
    Vesk::PoisonBuff poison(EBuff::Poisoning, victim, 3, 10.0f, "Icon/Poison",
                            engine::ColourGradient{}, {});
    EXPECT_TRUE(poison.Condition());

    // 1.125 s, 2.25 s and 3.375 s: a second counts only once more than 1.0 s has gathered, and
    // the excess is dropped.
    EXPECT_EQ(HitFrames(poison, *victim, 26), (std::vector<int>{9, 18}));
    EXPECT_TRUE(poison.Condition());
    // This is frame 27 overall, nine frames after the hit on frame 18, and it uses up the third
    // and last second.
    EXPECT_EQ(HitFrames(poison, *victim, 1), (std::vector<int>{1}));
    EXPECT_FALSE(poison.Condition());
    ASSERT_EQ(victim->hits.size(), 3u);
    for (const auto& hit : victim->hits) {
        EXPECT_EQ(hit.damage, 10.0f);
        EXPECT_EQ(hit.icon, std::optional<std::string>("Icon/Poison"));
        EXPECT_TRUE(hit.coloured);
    }
}

TEST(PoisonBuffTest, EndsWhenTheVictimHasNoHealthLeft) {
    auto victim = std::make_shared<RecordingDamagable>();
    Vesk::PoisonBuff poison(EBuff::Poisoning, victim, 5, 10.0f, std::nullopt, std::nullopt, {});
    victim->percentage = 0.0f;
    EXPECT_FALSE(poison.Condition());
}

TEST(PoisonBuffTest, KeepsItsVictimsDamageSlotAlive) {
    auto victim = std::make_shared<RecordingDamagable>();
    const std::weak_ptr<RecordingDamagable> watch = victim;
    Vesk::PoisonBuff poison(EBuff::Poisoning, victim, 3, 10.0f, std::nullopt, std::nullopt, {});
    victim.reset();
    // Stops the test if the victim is gone, since the lines below dereference the locked pointer.
    ASSERT_FALSE(watch.expired());
    HitFrames(poison, *watch.lock(), 9);
    EXPECT_EQ(watch.lock()->hits.size(), 1u);
}

// Stun and block share the poison's condition: the bearer has health and seconds are left.
TEST(BuffConditionTest, HoldsWhileHealthAndSecondsRemain) {
    struct Case {
        int duration;
        float percentage;
        int frames;
        bool expected;
    };
    // Nine frames use up one of two seconds and eighteen use up both. A duration of zero or less,
    // or no health, fails before the first tick.
    const Case cases[] = {
        {2, 1.0f, 0, true},  {2, 1.0f, 9, true},   {2, 1.0f, 18, false},
        {0, 1.0f, 0, false}, {-1, 1.0f, 0, false}, {2, 0.0f, 0, false},
    };
    for (const Case& c : cases) {
        auto bearer = std::make_shared<RecordingDamagable>();
        bearer->percentage = c.percentage;
        Vesk::StunBuff stun(EBuff::Stun, bearer, c.duration, {});
        Vesk::BlockBuff block(EBuff::Block, bearer, c.duration, {});
        for (int frame = 0; frame < c.frames; ++frame) {
            stun.Update(kFrame);
            block.Update(kFrame);
        }
        EXPECT_EQ(stun.Condition(), c.expected) << c.duration << " s after " << c.frames;
        EXPECT_EQ(block.Condition(), c.expected) << c.duration << " s after " << c.frames;
    }
}

TEST(BuffConditionTest, TypeIsTheCallersChoiceAndDecidesEquality) {
    auto bearer = std::make_shared<RecordingDamagable>();
    Vesk::StunBuff stun(EBuff::Stun, bearer, 1, {});
    Vesk::BlockBuff block(EBuff::Block, bearer, 1, {});
    EXPECT_FALSE(stun == block);
    // Changing the type alone is enough: the two are still different classes, yet now compare
    // equal.
    block.SetType(EBuff::Stun);
    EXPECT_TRUE(stun == block);
}

}  // namespace
