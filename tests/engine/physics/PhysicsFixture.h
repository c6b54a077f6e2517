#pragma once
// A live scene whose frames are exactly one fixed step (0.02 s) long, so each frame runs one
// FixedUpdate; bodies start stepping the frame after they are added.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/HeadlessApp.h"

class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    PhysicsFixture() : app(kStep) {
        runtime().GetTime().SetFixedDeltaTime(kStep);
        runtime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
        scene = &runtime().Scenes().LoadScene(0);
    }

    engine::Runtime& runtime() { return app.GetRuntime(); }
    engine::PhysicsWorld& world() { return runtime().Local<engine::PhysicsWorld>(); }

    // A body at the position, started but not yet stepped: a new component's first frame runs
    // its Start after that frame's fixed steps.
    engine::Rigidbody& AddBody(engine::Vec3 position, const std::string& name = "Body") {
        engine::GameObject& object = scene->CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& body = object.AddComponent<engine::Rigidbody>();
        app.Step();
        return body;
    }
    static engine::Vec3 PositionOf(const engine::Rigidbody& body) {
        return body.GetTransform().Position();
    }

    engine::HeadlessApp app;
    engine::Scene* scene = nullptr;
};
