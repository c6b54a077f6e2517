/*
 * Moves a UI rectangle in simulated time and checks its position while it drifts, after it wraps
 * and across a disable and re-enable.
 */
#include "game/Visual/Parallax.h"

#include <gtest/gtest.h>

#include "VisualFixture.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vec2;

class ParallaxTest : public VisualTesting::VisualFixture {
protected:
    static void ExpectNear2(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }
};

TEST_F(ParallaxTest, DriftsLinearlyToItsTargetAndStartsOverFromItsFirstPosition) {
    engine::GameObject& object = _scene->CreateObject("Clouds");
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchoredPosition(Vec2{0, 10});
    object.AddComponent<Vesk::Parallax>(Vec2{100, 10}, 2.0f);

    // The drift covers 100 units in 2 s, so 0.5 s gives x = 25; y has equal ends and stays 10.
    _app.RunFor(0.5);
    ExpectNear2(rect.AnchoredPosition(), Vec2{25, 10});
    // At 2.5 s in total, one whole pass has wrapped and 0.5 s of the next has played.
    _app.RunFor(2.0);
    ExpectNear2(rect.AnchoredPosition(), Vec2{25, 10});

    // Re-enabled, it returns to where it began and plays again.
    object.SetActive(false);
    // While disabled, time must not count: another 0.5 s would otherwise give 50.
    _app.RunFor(0.5);
    ExpectNear2(rect.AnchoredPosition(), Vec2{25, 10});
    object.SetActive(true);
    ExpectNear2(rect.AnchoredPosition(), Vec2{0, 10});
    _app.RunFor(1.0);
    ExpectNear2(rect.AnchoredPosition(), Vec2{50, 10});
}

}  // namespace
