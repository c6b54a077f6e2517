/*
 * Checks an arrow rain from the rising shot to the last arrow. The rain object climbs from its
 * start, sets off explosions at the top, releases a number of arrows and returns to its pool. Each
 * arrow then flies along a curve to its target and is pooled on arrival. The curve is tested on
 * its own as plain arithmetic, and the single arrow and the whole rain are tested by letting time
 * run.
 */
#include "game/Visual/ArrowRain.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/Pool/PoolManager.h"
#include "game/Unit/UnitFixture.h"
#include "game/Vfx/ParticleController.h"
#include "game/Visual/ArrowRainMove.h"

namespace {

using engine::Ref;
using engine::Vec3;
using Vesk::ArrowRainMove;
using Vesk::PoolManager;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(ArrowRainMoveCurveTest, RunsFromTheStartOverTheControlPointToTheTarget) {
    const Vec3 first{0, 0, 0};
    const Vec3 control{2, 4, 1};
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25: half the control point, (1, 2, 0.5), plus a
    // quarter of the target, (2.5, 0, 0), gives (3.5, 2, 0.5).
    const Vec3 target{10, 0, 0};
    ExpectNear(ArrowRainMove::Bezier(first, control, target, 0.0f), first);
    ExpectNear(ArrowRainMove::Bezier(first, control, target, 1.0f), target);
    // (1 - t)^2 first + 2 (1 - t) t control + t^2 target at t = 0.5.
    ExpectNear(ArrowRainMove::Bezier(first, control, target, 0.5f), Vec3{3.5f, 2.0f, 0.5f});
}

class ArrowRainTest : public UnitTesting::UnitFixture {
protected:
    ArrowRainTest() {
        // Looping keeps the explosions active, so they can still be counted some time after they
        // were spawned.
        _explosion->AddComponent<engine::ParticleSystem>().SetLoop(true);
        _explosion->AddComponent<Vesk::ParticleController>();
        _arrow->AddComponent<ArrowRainMove>(1.0f);
    }

    // The active objects at the scene root with the given name.
    std::vector<engine::GameObject*> Active(const std::string& name) {
        std::vector<engine::GameObject*> found;
        engine::Scene& scene = *_runtime.Scenes().GetActiveScene();
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            engine::GameObject& root = scene.Root(i);
            // Pooled objects that are switched off may still be in the scene, so the name alone is
            // not enough to count the running ones.
            if (root.Name() == name && root.ActiveSelf()) {
                found.push_back(&root);
            }
        }
        return found;
    }

    std::unique_ptr<engine::GameObject> _explosion = _runtime.CreateTemplate("Fx/Explosion");
    std::unique_ptr<engine::GameObject> _arrow = _runtime.CreateTemplate("Fx/Arrow");
};

TEST_F(ArrowRainTest, AnArrowFollowsItsMovingTargetAndReturnsToThePoolOnArrival) {
    engine::GameObject& target = _runtime.Scenes().GetActiveScene()->CreateObject("Target");
    target.GetTransform().SetPosition(Vec3{10, 0, 0});
    ArrowRainMove& arrow = PoolManager::GetPool(*_arrow->GetComponent<ArrowRainMove>(), Vec3{});
    // The arrow gets a reference to the transform and not a position, which is how it notices that
    // the target moves.
    arrow.Setup(target.TransformRef());
    _app.RunFor(0.5);
    // Moved halfway through the one-second flight set in the constructor.
    target.GetTransform().SetPosition(Vec3{20, 0, 5});
    // Brings the total to 1.125 s, just past the end of the flight.
    _app.RunFor(0.625);
    // The end point is the target's new position, not the one it had when the arrow set off.
    ExpectNear(arrow.GetTransform().Position(), Vec3{20, 0, 5});
    EXPECT_FALSE(arrow.GetGameObject().ActiveSelf());
    // Handing out the same object again proves that the arrow went back to the pool and was not
    // merely switched off.
    EXPECT_EQ(&PoolManager::GetPool(*_arrow->GetComponent<ArrowRainMove>(), Vec3{}), &arrow);
}

TEST_F(ArrowRainTest, RisesBurstsIntoArrowsAtTheTopAndGoesBackToThePool) {
    Vesk::Unit& unit = Spawn();
    unit.GetTransform().SetPosition(Vec3{4, 0, 0});
    auto rainTemplate = _runtime.CreateTemplate("Fx/ArrowRain");
    rainTemplate->AddComponent<Vesk::ArrowRain>(
        Ref<Vesk::ParticleController>(_explosion->GetComponent<Vesk::ParticleController>()), 3,
        Ref<ArrowRainMove>(_arrow->GetComponent<ArrowRainMove>()));
    Vesk::ArrowRain& rain =
        PoolManager::GetPool(*rainTemplate->GetComponent<Vesk::ArrowRain>(), Vec3{0, 1, 0});
    // Has to follow the request to the pool, since the target belongs to this one launch and not
    // to the template.
    rain.Init(unit);

    // The rain is still climbing after 0.25 s, so nothing has burst yet.
    _app.RunFor(0.25);
    EXPECT_TRUE(Active("Fx/Explosion").empty());
    // After 0.625 s in all the top is reached and the rain has already switched itself off.
    _app.RunFor(0.375);
    EXPECT_FALSE(rain.GetGameObject().ActiveSelf());
    const auto explosions = Active("Fx/Explosion");
    ASSERT_EQ(explosions.size(), 2u);
    for (const engine::GameObject* explosion : explosions) {
        // Both explosions are 15 above the start at y = 1 and straight over it, not over the unit
        // at x = 4.
        ExpectNear(explosion->GetTransform().Position(), Vec3{0, 16, 0});
    }
    // Matches the 3 passed to the rain's template.
    EXPECT_EQ(Active("Fx/Arrow").size(), 3u);

    // Longer than the one-second flight, so the arrows have landed and been switched off.
    _app.RunFor(1.125);
    EXPECT_TRUE(Active("Fx/Arrow").empty());
}

}  // namespace
