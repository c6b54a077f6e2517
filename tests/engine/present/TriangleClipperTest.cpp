/*
 * Cuts indexed triangles to a rectangle and checks what is left. Each test hands Clip its
 * vertices, index triples and target, then reads the result from Vertices and Indices. Total area
 * and limits on each vertex are compared instead of an exact triangle list, so the checks hold
 * however a cut shape is split into triangles.
 */
#include "engine/present/TriangleClipper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr SDL_FRect kTarget{0.0f, 0.0f, 540.0f, 960.0f};

// Red is the one colour channel a test can vary, which is enough to see colours being
// interpolated.
SDL_Vertex At(float x, float y, float u = 0.0f, float v = 0.0f, Uint8 red = 255) {
    return SDL_Vertex{{x, y}, {red, 0, 0, 255}, {u, v}};
}

// Twice the area of the triangles, by the shoelace formula.
float DoubleArea(const engine::TriangleClipper& clipper) {
    float total = 0.0f;
    const auto& v = clipper.Vertices();
    const auto& idx = clipper.Indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const SDL_FPoint a = v[static_cast<std::size_t>(idx[i])].position;
        const SDL_FPoint b = v[static_cast<std::size_t>(idx[i + 1])].position;
        const SDL_FPoint c = v[static_cast<std::size_t>(idx[i + 2])].position;
        // The absolute value makes the winding irrelevant. Overlapping triangles would be counted
        // twice, so a wrong split shows up as too much area.
        total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return total;
}

TEST(TriangleClipperTest, TrianglesInsideTheTargetPassUnchanged) {
    engine::TriangleClipper clipper;
    const std::vector<SDL_Vertex> quad{At(10, 10), At(100, 10), At(100, 100), At(10, 100)};
    clipper.Clip(quad, {0, 1, 2, 0, 2, 3}, kTarget);
    ASSERT_EQ(clipper.Indices().size(), 6u);
    // Each half of the 90 by 90 square has a doubled area of 8100, together 16200.
    EXPECT_FLOAT_EQ(DoubleArea(clipper), 2.0f * 90.0f * 90.0f);
    for (const SDL_Vertex& v : clipper.Vertices()) {
        EXPECT_EQ(v.color.r, 255);
    }
}

TEST(TriangleClipperTest, EveryPointOfACutTriangleLiesInTheTarget) {
    // A projected ground cell reaching far below and left of a 540 x 960 target.
    const std::vector<SDL_Vertex> cell{
        At(-61.35f, 471.84f, 0.375f, 0.75f), At(270.0f, 471.84f, 0.5f, 0.75f),
        At(270.0f, 1821.11f, 0.5f, 0.875f), At(-787.35f, 1821.11f, 0.375f, 0.875f)};
    engine::TriangleClipper clipper;
    clipper.Clip(cell, {0, 1, 2, 0, 2, 3}, kTarget);
    ASSERT_FALSE(clipper.Indices().empty());
    for (const SDL_Vertex& v : clipper.Vertices()) {
        EXPECT_GE(v.position.x, 0.0f);
        EXPECT_LE(v.position.x, 540.0f);
        EXPECT_GE(v.position.y, 0.0f);
        EXPECT_LE(v.position.y, 960.0f);
        // Interpolated coordinates must stay between those of the cell's top and bottom edges.
        EXPECT_GE(v.tex_coord.y, 0.75f);
        EXPECT_LE(v.tex_coord.y, 0.875f);
    }
    // What is left is the band of the cell from x = 0 to 270 between its top edge and y = 960.
    EXPECT_NEAR(DoubleArea(clipper), 2.0f * 270.0f * (960.0f - 471.84f), 1.0f);
}

TEST(TriangleClipperTest, CutEdgesCarryInterpolatedColoursAndCoordinates) {
    // Half of the edge from (-100, 0) to (100, 0) lies inside: the cut point is its middle.
    const std::vector<SDL_Vertex> triangle{At(-100, 0, 0.0f, 0.0f, 0), At(100, 0, 1.0f, 0.0f, 200),
                                           At(100, 100, 1.0f, 1.0f, 200)};
    engine::TriangleClipper clipper;
    clipper.Clip(triangle, {0, 1, 2}, kTarget);
    bool sawCut = false;
    for (const SDL_Vertex& v : clipper.Vertices()) {
        if (v.position.x == 0.0f && v.position.y == 0.0f) {
            sawCut = true;
            // The cut is at (0 + 100) / 200 = 0.5 of the edge, so u is 0.5 and red is half of 200.
            EXPECT_FLOAT_EQ(v.tex_coord.x, 0.5f);
            EXPECT_EQ(v.color.r, 100);
        }
    }
    // Without this flag the test would pass even if no vertex lay at the cut point.
    EXPECT_TRUE(sawCut);
}

TEST(TriangleClipperTest, TrianglesWhollyOutsideAreDropped) {
    const std::vector<SDL_Vertex> triangle{At(-50, -50), At(-10, -50), At(-10, -10)};
    engine::TriangleClipper clipper;
    clipper.Clip(triangle, {0, 1, 2}, kTarget);
    // Emptiness is judged by the indices, since they define the triangles; the vertex list is left
    // open.
    EXPECT_TRUE(clipper.Indices().empty());
}

}  // namespace
