/*
 * Moves a TrailRenderer frame by frame and checks which points it keeps and how they are coloured.
 * The position is set before the app steps, because the trail samples its transform during the
 * step; that same step also drops points past their lifetime.
 */
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace {

using engine::Colour;
using engine::TrailRenderer;
using engine::Vec3;

class TrailRendererTest : public render_testing::RenderFixture {
protected:
    TrailRendererTest() : trail(&Create("Trail").AddComponent<TrailRenderer>()) {
        trail->SetLifetime(0.25f);
    }

    void MoveAndStep(Vec3 position) {
        trail->GetTransform().SetPosition(position);
        app.Step();
    }

    TrailRenderer* trail;
};

TEST_F(TrailRendererTest, RecordsPositionsAndDropsThemAfterTheirLifetime) {
    for (int frame = 1; frame <= 6; ++frame) {
        MoveAndStep({static_cast<float>(frame), 0, 0});
    }
    ASSERT_EQ(trail->Points().size(), 6u) << "0.17 s of points, all younger than 0.25 s";
    EXPECT_EQ(trail->Points().front().position, (Vec3{1, 0, 0})) << "oldest first";
    EXPECT_EQ(trail->Points().back().position, (Vec3{6, 0, 0}));

    // Six points spanning 0.17 s are five gaps, so a step is about 1/30 s. After seven more steps
    // the newest point is 7/30 = 0.233 s old and stays, while the one before it is 8/30 = 0.267 s
    // old and goes.
    app.Step(7);
    ASSERT_EQ(trail->Points().size(), 1u) << "at rest: only points younger than 0.25 s stay";
    EXPECT_EQ(trail->Points().front().position, (Vec3{6, 0, 0}));
    app.Step(5);
    EXPECT_TRUE(trail->Points().empty()) << "a trail at rest fades out completely";

    MoveAndStep({7, 0, 0});
    EXPECT_EQ(trail->Points().size(), 1u) << "moving again starts a new point";
}

TEST_F(TrailRendererTest, SmallMovesAddNoPoints) {
    trail->SetMinVertexDistance(0.5f);
    MoveAndStep({0, 0, 0});
    MoveAndStep({0.2f, 0, 0});
    MoveAndStep({0.4f, 0, 0});
    // Distance is measured from the last recorded point, not from the previous frame: 0.2 and 0.4
    // are too close to 0, but 0.6 is far enough.
    MoveAndStep({0.6f, 0, 0});
    ASSERT_EQ(trail->Points().size(), 2u);
    EXPECT_EQ(trail->Points().back().position, (Vec3{0.6f, 0, 0}));
}

TEST_F(TrailRendererTest, EmittingOffAndClearStopTheTrail) {
    MoveAndStep({1, 0, 0});
    trail->SetEmitting(false);
    MoveAndStep({2, 0, 0});
    EXPECT_EQ(trail->Points().size(), 1u);

    trail->SetEmitting(true);
    MoveAndStep({3, 0, 0});
    trail->Clear();
    EXPECT_TRUE(trail->Points().empty());
    // The trail hasn't moved since its last point, so only the Clear can explain the new one.
    MoveAndStep({3, 0, 0});
    EXPECT_EQ(trail->Points().size(), 1u) << "after Clear the next point is recorded at once";

    trail->GetGameObject().SetActive(false);
    EXPECT_TRUE(trail->Points().empty()) << "a pooled trail comes back clean";
}

TEST_F(TrailRendererTest, PointColourFadesWithAgeAndTakesTheTint) {
    trail->SetLifetime(1.0f);
    trail->SetGradient(
        engine::ColourGradient({{Colour::White(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}}));
    trail->SetColourOverride(engine::Renderer::kBaseColourProperty, {0, 0, 1, 1});
    MoveAndStep({0, 0, 0});
    // This is a copy, so it stays usable while the trail's own list changes.
    const TrailRenderer::Point first = trail->Points().front();
    EXPECT_EQ(trail->ColourOf(first), (Colour{0, 0, 1, 1}));

    app.RunFor(0.5);
    EXPECT_NEAR(trail->AgeOf(first), 0.5f, 0.02f);
    EXPECT_NEAR(trail->ColourOf(first).a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(trail->ColourOf(first).b, 1.0f);
}

}  // namespace
