/*
 * Gives each test its own app and scene, which the tests fill with objects and advance through
 * simulated time.
 */
#pragma once
// A headless runtime stepping 1/8 s frames with one loaded scene, for the decoration tests.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector.h"
#include "engine/testing/HeadlessApp.h"

namespace VisualTesting {

class VisualFixture : public ::testing::Test {
protected:
    VisualFixture() {
        // Scene index 0 below refers to this entry.
        _runtime.Scenes().AddToBuild("Battle", [](engine::Scene&) {});
        _scene = &_runtime.Scenes().LoadScene(0);
    }

    static void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }

    // Must stay declared above the runtime reference, which is bound from it during member
    // initialisation.
    engine::HeadlessApp _app{1.0 / 8.0};
    engine::Runtime& _runtime = _app.GetRuntime();
    engine::Scene* _scene = nullptr;
};

}  // namespace VisualTesting
