/*
 * Gives navigation tests a running app with one loaded scene. Agents are added without stepping,
 * so a test can set up several before the first frame moves them.
 */
#pragma once
// A live scene stepped by 1/32 s frames with helpers to place navigation agents.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/testing/HeadlessApp.h"

class NavFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 32.0;

    NavFixture() : app(kFrame) {
        runtime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
        // Index 0 is the scene registered on the line before, so the registration has to come
        // first.
        scene = &runtime().Scenes().LoadScene(0);
    }

    engine::Runtime& runtime() { return app.GetRuntime(); }
    engine::NavWorld& world() { return runtime().Local<engine::NavWorld>(); }

    engine::NavAgent& AddAgent(engine::Vec3 position, const std::string& name = "Agent") {
        engine::GameObject& object = scene->CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<engine::NavAgent>();
    }
    static engine::Vec3 PositionOf(const engine::NavAgent& agent) {
        return agent.GetTransform().Position();
    }
    // Distance on the ground plane; height is ignored. Agents at (0, 0, 0) and (3, 7, 4) are 5
    // apart.
    static float Apart(const engine::NavAgent& a, const engine::NavAgent& b) {
        const engine::Vec3 d = PositionOf(a) - PositionOf(b);
        return std::sqrt(d.x * d.x + d.z * d.z);
    }

    engine::HeadlessApp app;
    engine::Scene* scene = nullptr;
};
