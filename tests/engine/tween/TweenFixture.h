#pragma once
// A headless runtime with one live scene, stepping frames of a chosen delta, for tween tests.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/tween/TweenManager.h"

class TweenFixture : public ::testing::Test {
protected:
    explicit TweenFixture(double frameDelta = 0.1) : app(frameDelta) {
        runtime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
        scene = &runtime().Scenes().LoadScene(0);
    }

    engine::Runtime& runtime() { return app.GetRuntime(); }
    engine::TweenManager& tweens() { return runtime().Tweens(); }
    engine::GameObject& CreateObject(const char* name = "Object") {
        return scene->CreateObject(name);
    }
    // A linear float tween of value, the usual probe of timing.
    engine::Tween Linear(float& value, float end, float duration) {
        return tweens()
            .To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(engine::Ease::Linear);
    }

    engine::HeadlessApp app;
    engine::Scene* scene = nullptr;
};
