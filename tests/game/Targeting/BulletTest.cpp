/*
 * Follows a pooled bullet through its life: taken by way of a template, launched with Init,
 * carried along an arch by the app's frames, and returned to the pool after hitting its receiver.
 * Flight time is distance divided by speed, so each test chooses a distance that ends on a whole
 * number of 1/8 s frames or is zero. Damage, callback and return to the pool all belong to the
 * landing frame. Time passes only through _app.Step, which lets tests look at the state between
 * frames.
 */
#include "TargetingFixture.h"

#include "engine/core/Log.h"
#include "game/Targeting/Bullet.h"
#include "game/Vfx/ParticleController.h"

#include <cmath>

namespace TargetingTesting {
namespace {

using engine::Vec3;

class BulletTest : public TargetingFixture {
protected:
    BulletTest() {
        _template = std::make_unique<engine::GameObject>(_runtime, "Arrow");
        _template->AddComponent<Vesk::Bullet>().SetFlight(18.0f, 2.0f);
        // The model is the template's first child, which is why the flight test reads it as
        // Child(0) of the bullet it took.
        _template->GetComponent<Vesk::Bullet>()->SetViewModel(
            engine::Ref<engine::GameObject>(_template->CreateChild("Model")));
    }

    // Hands out a bullet placed at start. It does not fly until Init gives it a receiver.
    Vesk::Bullet& Take(Vec3 start) {
        return Vesk::PoolManager::GetPool(*_template->GetComponent<Vesk::Bullet>(), start);
    }

    std::unique_ptr<engine::GameObject> _template;
};

// A hit receiver standing still at a set point.
class Dummy final : public Vesk::IDamagable {
public:
    explicit Dummy(Vec3 at) : at(at) {}
    [[nodiscard]] float OffsetDistance() const override { return 0.0f; }
    [[nodiscard]] float HealthPercentage() const override { return 1.0f; }
    // The argument is ignored, so the aim point does not depend on where the shot comes from.
    [[nodiscard]] Vec3 GetPosition(Vec3) const override { return at; }
    void TakeDamage(float damage, const std::optional<std::string>&,
                    const std::optional<engine::ColourGradient>&) override {
        // Hits are kept one by one instead of summed, so a second hit from the same bullet would
        // show as an extra entry.
        taken.push_back(damage);
    }

    Vec3 at;
    std::vector<float> taken;
};

// 9 units at 18 per second: half a second, four 1/8 s frames; the arch peaks at 2 mid-flight.
TEST_F(BulletTest, FliesAnArchAndLandsAfterDistanceOverSpeed) {
    auto dummy = std::make_shared<Dummy>(Vec3{9, 0, 0});
    int callbacks = 0;
    Vesk::Bullet& bullet = Take({0, 0, 0});
    bullet.Init(dummy, 25.0f, [&] {
        EXPECT_EQ(dummy->taken.size(), 1u);  // the callback follows the damage
        ++callbacks;
    });

    struct Frame {
        float progress;
        Vec3 position;
    };
    // One frame covers 18 / 8 = 2.25 of the 9 units, a progress of 0.25. The heights fit 4 * 2 * p
    // * (1 - p): 8 * 0.25 * 0.75 = 1.5, and 2 at the middle.
    for (const Frame& f : {Frame{0.25f, {2.25f, 1.5f, 0}}, Frame{0.5f, {4.5f, 2.0f, 0}},
                           Frame{0.75f, {6.75f, 1.5f, 0}}}) {
        _app.Step(1);
        SCOPED_TRACE(f.progress);
        EXPECT_FLOAT_EQ(bullet.Progress(), f.progress);
        const Vec3 at = bullet.GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, f.position.x);
        EXPECT_FLOAT_EQ(at.y, f.position.y);
        EXPECT_TRUE(dummy->taken.empty());
    }
    // The model looks along the flight (going down toward the target).
    const Vec3 facing = bullet.GetGameObject().Child(0).GetTransform().Forward();
    // At progress 0.75 the bullet is past its peak, so the model must point forward and down; a
    // model aimed straight along the ground would have y = 0.
    EXPECT_GT(facing.x, 0.0f);
    EXPECT_LT(facing.y, 0.0f);

    _app.Step(1);
    EXPECT_EQ(dummy->taken, std::vector<float>{25.0f});
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(bullet.IsFlying());
    EXPECT_FALSE(bullet.GetGameObject().ActiveSelf());  // back in the pool

    // Frames after the landing must not repeat the damage or the callback.
    _app.Step(4);
    EXPECT_EQ(dummy->taken.size(), 1u);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(BulletTest, AimPointIsFixedAtLaunch) {
    auto dummy = std::make_shared<Dummy>(Vec3{4.5f, 0, 0});
    Vesk::Bullet& bullet = Take({});
    bullet.Init(dummy, 5.0f, nullptr);

    // The receiver moves after Init, but the bullet still ends at 4.5 after 4.5 / 18 = 0.25 s, two
    // frames. The damage arrives all the same: where the receiver stands at landing plays no part.
    dummy->at = {100, 0, 0};
    _app.Step(2);

    EXPECT_EQ(dummy->taken, std::vector<float>{5.0f});
    EXPECT_FLOAT_EQ(bullet.GetTransform().Position().x, 4.5f);
}

// Even a frame of zero length (paused) lands it, with a finite position.
TEST_F(BulletTest, StartAtTheAimPointLandsOnTheFirstFrame) {
    _app.GetTime().SetTimeScale(0.0f);
    auto dummy = std::make_shared<Dummy>(Vec3{1, 2, 3});
    Vesk::Bullet& bullet = Take({1, 2, 3});
    bullet.Init(dummy, 7.0f, nullptr);

    _app.Step(1);

    EXPECT_EQ(dummy->taken, std::vector<float>{7.0f});
    const Vec3 at = bullet.GetTransform().Position();
    // With no distance to cover the flight time is zero, and dividing elapsed time by it would
    // give 0 / 0, a NaN that would spread into the position.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_EQ(at, (Vec3{1, 2, 3}));
}

// The bullet shares the unit's damage slot; once the unit is gone the hit does nothing.
TEST_F(BulletTest, OutlivingItsTargetUnitIsHarmless) {
    Vesk::Unit& enemy = AddEnemy({9, 0, 0});
    Vesk::Bullet& bullet = Take({});
    bullet.Init(enemy.Damagable(), 10.0f, nullptr);
    (void)_enemyTower->units.TakeAll();
    // The unit goes away while the bullet is in flight. The 9 units take four frames and five are
    // stepped in all, so the landing comes after the unit is gone.
    enemy.GetGameObject().Destroy();
    _app.Step(1);

    _app.Step(4);

    EXPECT_FALSE(bullet.IsFlying());
}

// The flash starts at launch facing the target, the hit effect at the landing facing back.
TEST_F(BulletTest, EffectsPlayAtLaunchAndArrival) {
    engine::GameObject flash(_runtime, "Flash");
    engine::GameObject hit(_runtime, "Impact");
    // The hit effect is the first argument and the flash the second. Both are set on the template
    // before Take, so that the bullet taken from it carries them.
    _template->GetComponent<Vesk::Bullet>()->SetEffects(
        engine::Ref<Vesk::ParticleController>(&hit.AddComponent<Vesk::ParticleController>()),
        engine::Ref<Vesk::ParticleController>(&flash.AddComponent<Vesk::ParticleController>()));
    auto dummy = std::make_shared<Dummy>(Vec3{0, 0, 4.5f});
    Vesk::Bullet& bullet = Take({});

    bullet.Init(dummy, 1.0f, nullptr);
    // The objects built above are not roots of _scene, so a "Flash" or "Impact" found there is one
    // the bullet has played.
    const engine::GameObject* flashed = _scene->FindRoot("Flash");
    ASSERT_NE(flashed, nullptr);
    EXPECT_GT(flashed->GetTransform().Forward().z, 0.99f);
    EXPECT_EQ(_scene->FindRoot("Impact"), nullptr);

    _app.Step(2);
    const engine::GameObject* impact = _scene->FindRoot("Impact");
    ASSERT_NE(impact, nullptr);
    EXPECT_FLOAT_EQ(impact->GetTransform().Position().z, 4.5f);
    EXPECT_LT(impact->GetTransform().Forward().z, -0.99f);
}

TEST_F(BulletTest, LaunchWithoutTargetIsLoggedAndPooled) {
    engine::LogCapture log;
    Vesk::Bullet& bullet = Take({});

    // The refusal is immediate: no frame is stepped before the bullet is expected to be inactive
    // again.
    bullet.Init(nullptr, 10.0f, nullptr);

    EXPECT_FALSE(bullet.IsFlying());
    EXPECT_FALSE(bullet.GetGameObject().ActiveSelf());
    EXPECT_EQ(
        log.Messages(engine::LogLevel::Error),
        std::vector<std::string>{"Bullet 'Arrow' launched without a target; back to the pool"});
}

}  // namespace
}  // namespace TargetingTesting
