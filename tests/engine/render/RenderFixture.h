/*
 * Gives each test its own headless app with an empty loaded scene, and a vector comparison that
 * reports how far off a value was.
 */
#pragma once
// A headless runtime with one live scene to place renderers and cameras in.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/testing/HeadlessApp.h"

namespace render_testing {

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() {
        // The scene has to be registered first, since LoadScene(0) picks it by its index in the
        // build list.
        runtime().Scenes().AddToBuild("Battle", [](engine::Scene&) {});
        scene = &runtime().Scenes().LoadScene(0);
    }

    engine::Runtime& runtime() { return app.GetRuntime(); }

    engine::GameObject& Create(std::string name, engine::Vec3 position = {}) {
        engine::GameObject& object = scene->CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        return object;
    }

    engine::HeadlessApp app;
    engine::Scene* scene = nullptr;
};

// Component-wise closeness for vectors.
inline ::testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected,
                                       float tolerance) {
    // The limit applies to the straight-line distance, so errors on several axes add up: 0.0008 on
    // two axes is about 0.00113 apart and fails a tolerance of 0.001.
    const float distance = engine::Vec3::Distance(actual, expected);
    if (distance <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is " << distance
           << " from (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace render_testing
