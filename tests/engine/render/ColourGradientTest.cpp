/*
 * Evaluates colour gradients at chosen times and compares the result with values worked out by
 * hand. Colour keys and alpha keys are separate lists, each blended linearly between neighbours
 * and held flat beyond its first and last key, so the cases vary one list while the other stays
 * constant or empty.
 */
#include "engine/render/ColourGradient.h"

#include <gtest/gtest.h>

namespace {

using engine::Colour;
using engine::ColourGradient;

// t serves only the failure message, to tell which row of a table went wrong.
void ExpectColour(Colour actual, Colour expected, float t) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << "t " << t;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << "t " << t;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << "t " << t;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << "t " << t;
}

// The spawn trail's shape: one colour, fading in and out at the ends.
TEST(ColourGradientTest, ColourAndAlphaKeysBlendApart) {
    const Colour blue{0.2f, 0.4f, 1.0f, 1.0f};
    const ColourGradient gradient({{blue, 0.0f}, {blue, 1.0f}},
                                  {{0.0f, 0.0f}, {0.75f, 0.1f}, {0.75f, 0.9f}, {0.0f, 1.0f}});
    // Alpha climbs from 0 to 0.75 between t = 0 and 0.1, so halfway, at 0.05, it is 0.375. Times
    // of -3 and 7 take the end keys, both with alpha 0.
    const struct {
        float t;
        float alpha;
    } cases[] = {{0.0f, 0.0f},    {0.05f, 0.375f}, {0.1f, 0.75f}, {0.5f, 0.75f},
                 {0.95f, 0.375f}, {1.0f, 0.0f},    {-3.0f, 0.0f}, {7.0f, 0.0f}};
    for (const auto& row : cases) {
        ExpectColour(gradient.Evaluate(row.t), blue.WithAlpha(row.alpha), row.t);
    }
}

TEST(ColourGradientTest, HeldFlatOutsideTheKeysAndSortedOnInput) {
    // The keys are given in reverse to show that they get sorted. At t = 0.5, midway between red
    // at 0.25 and black at 0.75, red is 0.5.
    const ColourGradient gradient({{Colour::Black(), 0.75f}, {Colour::Red(), 0.25f}},
                                  {{0.5f, 0.5f}});
    const struct {
        float t;
        Colour expected;
    } cases[] = {{0.0f, {1, 0, 0, 0.5f}},
                 {0.25f, {1, 0, 0, 0.5f}},
                 {0.5f, {0.5f, 0, 0, 0.5f}},
                 {0.75f, {0, 0, 0, 0.5f}},
                 {1.0f, {0, 0, 0, 0.5f}}};
    for (const auto& row : cases) {
        ExpectColour(gradient.Evaluate(row.t), row.expected, row.t);
    }
    EXPECT_FLOAT_EQ(gradient.ColourKeys().front().time, 0.25f);
}

TEST(ColourGradientTest, EmptyGradientIsOpaqueWhiteAndSolidIsConstant) {
    ExpectColour(ColourGradient().Evaluate(0.3f), Colour::White(), 0.3f);
    const Colour faded{0.1f, 0.2f, 0.3f, 0.4f};
    for (const float t : {0.0f, 0.6f, 1.0f}) {
        ExpectColour(ColourGradient::Solid(faded).Evaluate(t), faded, t);
    }
}

TEST(ColourGradientTest, KeysAtTheSameTimeStepSharply) {
    // The two keys at 0.5 must keep the order given. Swapped, the first half would fade from red
    // to black and 0.49 would be almost black.
    const ColourGradient gradient({{Colour::Red(), 0.0f},
                                   {Colour::Red(), 0.5f},
                                   {Colour::Black(), 0.5f},
                                   {Colour::Black(), 1.0f}},
                                  {});
    ExpectColour(gradient.Evaluate(0.49f), Colour::Red(), 0.49f);
    ExpectColour(gradient.Evaluate(0.51f), Colour::Black(), 0.51f);
}

}  // namespace
