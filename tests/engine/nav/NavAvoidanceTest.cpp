/*
 * Checks how navigation agents keep clear of one another and when they take no part in it. Tests
 * place agents through the fixture, run whole frames and then compare positions or ground
 * distances. Agents are components on scene objects, so loops that try several cases destroy the
 * objects and step once more before placing the next pair. The crowd test builds its own app for
 * each run, because it compares complete runs with one another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "NavFixture.h"

namespace {

using engine::ObstacleAvoidanceType;
using engine::Vec3;

class NavAvoidanceTest : public NavFixture {};

TEST_F(NavAvoidanceTest, TwoAgentsHeadingToOnePointEndUpApart) {
    for (const bool avoid : {true, false}) {
        const auto type = avoid ? ObstacleAvoidanceType::HighQuality : ObstacleAvoidanceType::None;
        // The starts are 0.2 m apart in z, so the two paths are not exactly head on.
        engine::NavAgent& left = AddAgent({-4, 0, 0.1f}, "Left");
        engine::NavAgent& right = AddAgent({4, 0, -0.1f}, "Right");
        for (engine::NavAgent* agent : {&left, &right}) {
            agent->obstacleAvoidanceType = type;
            agent->stoppingDistance = 0.5f;
            agent->SetDestination({0, 0, 0});
        }
        // 96 frames of 1/32 s make 3 s, in which each agent walks about 4 m less its stopping
        // distance of 0.5 m.
        app.Step(96);
        if (avoid) {
            // Two agents of radius 0.5 must end at least 0.95 m apart, which allows a 5% overlap.
            EXPECT_GE(Apart(left, right), 0.95f * (left.radius + right.radius));
        } else {
            EXPECT_LT(Apart(left, right), 1.0f);
        }
        // Being pushed apart may leave an agent a little outside its stopping distance, so 0.25 m
        // is added to the 0.5 m.
        EXPECT_LE(left.RemainingDistance(), 0.75f);
        left.GetGameObject().Destroy();
        right.GetGameObject().Destroy();
        // The old pair has to be gone before the next one is placed on the same spots, or the four
        // would mix.
        app.Step();
    }
}

TEST_F(NavAvoidanceTest, LowerPriorityNumberGivesWayLess) {
    struct Case {
        int firstPriority;
        int secondPriority;
        // How far the first is pushed for each metre the second is.
        float ratio;
    };
    // The lower number takes a quarter of the other's push. The pair starts 0.3 m apart and needs
    // 1 m, so clearing the 0.7 m overlap at 49 against 50 moves the first about 0.14 m and the
    // second 0.56 m.
    for (const Case c : {Case{49, 50, 0.25f}, Case{50, 49, 4.0f}, Case{50, 50, 1.0f}}) {
        engine::NavAgent& first = AddAgent({0, 0, 0}, "First");
        engine::NavAgent& second = AddAgent({0.3f, 0, 0}, "Second");
        first.avoidancePriority = c.firstPriority;
        second.avoidancePriority = c.secondPriority;
        app.Step(64);
        // The first starts at the origin, so its position is also its displacement; the second
        // needs its start subtracted.
        const float firstMoved = PositionOf(first).Magnitude();
        const float secondMoved = (PositionOf(second) - Vec3{0.3f, 0, 0}).Magnitude();
        EXPECT_NEAR(firstMoved / secondMoved, c.ratio, 1e-3f) << c.firstPriority;
        EXPECT_GE(Apart(first, second), 0.99f * (first.radius + second.radius));
        first.GetGameObject().Destroy();
        second.GetGameObject().Destroy();
        app.Step();
    }
}

TEST_F(NavAvoidanceTest, AgentsOnTheSamePointStillSeparate) {
    // Coinciding centres give no direction to push along. The test asks only for the final
    // distance, not for the direction taken.
    engine::NavAgent& a = AddAgent({1, 0, 1}, "A");
    engine::NavAgent& b = AddAgent({1, 0, 1}, "B");
    app.Step(64);
    EXPECT_GE(Apart(a, b), 0.99f * (a.radius + b.radius));
}

TEST_F(NavAvoidanceTest, AgentWithoutAvoidanceNeitherPushesNorIsPushed) {
    engine::NavAgent& ghost = AddAgent({0, 0, 0}, "Ghost");
    ghost.obstacleAvoidanceType = ObstacleAvoidanceType::None;
    engine::NavAgent& solid = AddAgent({0.2f, 0, 0}, "Solid");
    app.Step(32);
    // The comparison is exact, so even a tiny push fails. Only the ghost has avoidance off; the
    // solid agent keeps its default, which shows that one such agent is enough to cut the pair.
    EXPECT_EQ(PositionOf(ghost), (Vec3{0, 0, 0}));
    EXPECT_EQ(PositionOf(solid), (Vec3{0.2f, 0, 0}));
}

TEST_F(NavAvoidanceTest, DisabledAndDestroyedAgentsLeaveTheWorld) {
    engine::NavAgent& a = AddAgent({0, 0, 0}, "A");
    engine::NavAgent& b = AddAgent({0.2f, 0, 0}, "B");
    // The counts are read without a step in between, so adding and disabling must take effect at
    // once. Destruction is checked after a frame.
    EXPECT_EQ(world().AgentCount(), 2u);
    b.SetEnabled(false);
    EXPECT_EQ(world().AgentCount(), 1u);
    app.Step(32);
    EXPECT_EQ(PositionOf(a), (Vec3{0, 0, 0})) << "a disabled agent pushes nobody";
    a.GetGameObject().Destroy();
    app.Step();
    // The object of the disabled agent still exists, yet it stays out of the count.
    EXPECT_EQ(world().AgentCount(), 0u);
}

// A crowd squeezed into a small square, several agents to a spot, spreads out, stays on the
// surface, and two runs of it (with different object ids) end bit for bit in the same place; so
// does a run with one more agent far off, which makes the snapshot hash its cells.
TEST_F(NavAvoidanceTest, CrowdSpreadsInsideTheSurfaceRepeatably) {
    auto run = [](bool withFarAgent) {
        engine::HeadlessApp app(kFrame);
        engine::Runtime& runtime = app.GetRuntime();
        runtime.Scenes().AddToBuild("Main", [](engine::Scene&) {});
        engine::Scene& scene = runtime.Scenes().LoadScene(0);
        runtime.Local<engine::NavWorld>().SetSurface(engine::NavSurface{-8, 8, -8, 8});
        std::vector<engine::NavAgent*> agents;
        // Column i % 5 and row i / 20 give 25 spots, 0.1 m apart. Agents 0, 5, 10 and 15 share the
        // first one.
        for (int i = 0; i < 100; ++i) {
            engine::GameObject& object = scene.CreateObject("Agent");
            // Four agents on each spot.
            object.GetTransform().SetPosition({0.1f * (i % 5), 0, 0.1f * (i / 20)});
            auto& agent = object.AddComponent<engine::NavAgent>();
            // Priorities cycle through 40, 41 and 42, so a shared spot holds a mix: its first four
            // agents get 40, 42, 41 and 40.
            agent.avoidancePriority = 40 + i % 3;
            agents.push_back(&agent);
        }
        // Created after the crowd, so the crowd is built in the same order with or without it. Its
        // position is not returned, which keeps the results comparable.
        if (withFarAgent) {
            engine::GameObject& far = scene.CreateObject("Far");
            far.GetTransform().SetPosition({1.0e5f, 0, 1.0e5f});
            far.AddComponent<engine::NavAgent>();
        }
        app.Step(200);
        std::vector<Vec3> finalPositions;
        for (engine::NavAgent* agent : agents) {
            finalPositions.push_back(agent->GetTransform().Position());
        }
        return finalPositions;
    };
    const std::vector<Vec3> first = run(false);
    EXPECT_EQ(first, run(false));
    EXPECT_EQ(first, run(true));
    float closest = 1e9f;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(engine::NavSurface({-8, 8, -8, 8}).Contains(first[i]));
        // Starting at i + 1 measures each pair once, 4950 pairs for 100 agents.
        for (std::size_t j = i + 1; j < first.size(); ++j) {
            const Vec3 d = first[i] - first[j];
            closest = std::min(closest, std::sqrt(d.x * d.x + d.z * d.z));
        }
    }
    EXPECT_GT(closest, 0.9f) << "agents of radius 0.5 no longer pile on each other";
}

}  // namespace
