/*
 * Checks the jagged line that a LineBolt writes into the LineRenderer on its own object. The
 * fixture ties the bolt to two objects 10 units apart along x; each test steps the app and then
 * reads the line's points.
 */
#include "engine/render/LineBolt.h"

#include <gtest/gtest.h>

#include <vector>

#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"

namespace {

using engine::LineBolt;
using engine::LineRenderer;
using engine::Vec3;

class LineBoltTest : public render_testing::RenderFixture {
protected:
    LineBoltTest() {
        engine::GameObject& object = Create("Lightning");
        line = &object.AddComponent<LineRenderer>();
        bolt = &object.AddComponent<LineBolt>();
        bolt->SetStartObject(&start);
        bolt->SetEndObject(&end);
    }

    // These are initialised before the constructor body runs, which is why it can already pass
    // their addresses to the bolt.
    engine::GameObject& start = Create("Archer", {0, 1, 0});
    engine::GameObject& end = Create("Target", {10, 1, 0});
    LineRenderer* line = nullptr;
    LineBolt* bolt = nullptr;
};

TEST_F(LineBoltTest, JaggedLineJoinsTheTwoObjects) {
    app.Step();
    const std::vector<Vec3> points = line->Positions();
    ASSERT_EQ(points.size(), 9u) << "8 segments";
    EXPECT_EQ(points.front(), (Vec3{0, 1, 0}));
    EXPECT_EQ(points.back(), (Vec3{10, 1, 0}));
    bool jagged = false;
    for (const Vec3 point : points) {
        // The straight path runs along x at y = 1 and z = 0, so this is the sideways offset alone.
        // Full amplitude on both y and z would give about 1.41 times the amplitude, just under the
        // limit of 1.5.
        const float off = Vec3::Distance(point, {point.x, 1, 0});
        EXPECT_LE(off, bolt->Amplitude() * 1.5f);
        jagged = jagged || off > 1e-3f;
    }
    EXPECT_TRUE(jagged);

    end.GetTransform().SetPosition({0, 1, 10});
    app.Step();
    EXPECT_EQ(line->Positions().back(), (Vec3{0, 1, 10})) << "the end follows its object";
}

TEST_F(LineBoltTest, ShapeChangesOverTimeButRepeatsPerSeed) {
    engine::GameObject& twinObject = Create("Twin");
    auto& twinLine = twinObject.AddComponent<LineRenderer>();
    auto& twin = twinObject.AddComponent<LineBolt>();
    twin.SetStartObject(&start);
    twin.SetEndObject(&end);
    app.Step();
    const std::vector<Vec3> first = line->Positions();
    EXPECT_EQ(twinLine.Positions(), first) << "same seed, same time, same bolt";

    // The ends and the time stay the same for both bolts, so the seed is the only thing that can
    // make them differ.
    twin.SetSeed(99);
    app.Step();
    EXPECT_NE(twinLine.Positions(), line->Positions());
    app.RunFor(0.2);
    EXPECT_NE(line->Positions(), first) << "redrawn as time passes";
}

TEST_F(LineBoltTest, MissingObjectEmptiesTheLine) {
    app.Step();
    end.Destroy();
    app.Step(2);
    // The line is emptied instead of keeping the last shape drawn.
    EXPECT_EQ(line->PositionCount(), 0u);
}

}  // namespace
