/*
 * Shared base for the animator tests. UnitController builds the controller they run or alter, and
 * AnimatorFixture loads an empty scene, adds animators to it and records their events. A test
 * writes parameters, steps app and then reads the animator or the two event lists, which grow in
 * step with each other.
 */
#pragma once
// A live scene stepped by 1/32 s frames (exact in binary, so event frames are exact) and the
// controller a fighting unit uses: idle, move, a looping attack with an end-of-swing event, a
// one-shot death and a win loop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/testing/HeadlessApp.h"

// Tests reach into these lists by index and rely on their order, so add new entries at the end.
inline engine::AnimatorController UnitController() {
    using engine::AnimatorConditionMode;
    using engine::AnimatorParameterType;
    engine::AnimatorController controller;
    controller.name = "Unit";
    // Both speed parameters default to 1, so a clip plays at its own length until a test changes
    // them.
    controller.parameters = {
        {"Move", AnimatorParameterType::Bool},
        {"Attack", AnimatorParameterType::Bool},
        {"Die", AnimatorParameterType::Trigger},
        {"Win", AnimatorParameterType::Trigger},
        {"SpeedAttack", AnimatorParameterType::Float, false, 1.0f},
        {"MoveSpeed", AnimatorParameterType::Float, false, 1.0f},
        {"RandomFrame", AnimatorParameterType::Float},
    };
    // Each clip lasts 1 s, which is 32 frames at speed 1. An event at 1.0 is therefore due in the
    // 32nd frame after entry begins.
    controller.states = {
        {.name = "Idle", .length = 1.0f, .loop = true},
        {.name = "Move",
         .length = 1.0f,
         .loop = true,
         .speedParameter = "MoveSpeed",
         .cycleOffsetParameter = "RandomFrame"},
        {.name = "Attack",
         .length = 1.0f,
         .loop = true,
         .speedParameter = "SpeedAttack",
         .events = {{"AttackAnimationEnded", 1.0f}}},
        {.name = "Die", .length = 1.0f, .loop = false, .events = {{"DieEnded", 1.0f}}},
        {.name = "Win", .length = 1.0f, .loop = true, .cycleOffsetParameter = "RandomFrame"},
    };
    // Order is priority: from Idle, Move is tried before Attack, and from Move, Attack is tried
    // before Idle. Die and Win have no way out listed here, so they hold until a trigger, Play or
    // a reset moves them.
    controller.transitions = {
        {"Idle", "Move", {{"Move", AnimatorConditionMode::If}}},
        {"Idle", "Attack", {{"Attack", AnimatorConditionMode::If}}},
        {"Move", "Attack", {{"Attack", AnimatorConditionMode::If}}},
        {"Move", "Idle", {{"Move", AnimatorConditionMode::IfNot}}},
        {"Attack", "Idle", {{"Attack", AnimatorConditionMode::IfNot}}},
    };
    controller.anyStateTransitions = {
        {"", "Die", {{"Die", AnimatorConditionMode::If}}},
        {"", "Win", {{"Win", AnimatorConditionMode::If}}},
    };
    return controller;
}

class AnimatorFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 32.0;

    AnimatorFixture() : app(kFrame) {
        runtime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
        scene = &runtime().Scenes().LoadScene(0);
    }

    engine::Runtime& runtime() { return app.GetRuntime(); }

    // An animator whose events are recorded with the frame they were raised in.
    engine::Animator& AddAnimator(engine::AnimatorController controller = UnitController()) {
        // Every call makes another object with the same name, and all of them record into the same
        // two lists.
        engine::GameObject& object = scene->CreateObject("Knight");
        auto& animator = object.AddComponent<engine::Animator>(std::move(controller));
        animator.animationEvent.AddListener(engine::ListenerKey(this, 0),
                                            [this](const std::string& name) {
                                                events.push_back(name);
                                                // Entry i here is the frame in which events[i] was
                                                // raised.
                                                eventFrames.push_back(FramesSoFar());
                                            });
        return animator;
    }
    long FramesSoFar() { return runtime().GetTime().FrameCount(); }

    engine::HeadlessApp app;
    engine::Scene* scene = nullptr;
    std::vector<std::string> events;
    std::vector<long> eventFrames;
};
