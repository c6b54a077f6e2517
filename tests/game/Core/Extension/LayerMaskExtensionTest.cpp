/*
 * Checks the helpers that treat an int as a set of 32 layers, one bit each. Membership is tested
 * by number, by name or over a list, and masks are converted to layer numbers and back.
 */
#include "game/Core/Extension/LayerMaskExtension.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>
#include <vector>

#include "engine/core/Layers.h"

namespace {

namespace Mask = Vesk::LayerMaskExtension;

static_assert(engine::NameToLayer("Default") == 0);
static_assert(engine::NameToLayer("Ignore Raycast") == 2);
static_assert(engine::NameToLayer("UI") == 5);
// Names are case-sensitive, and an unknown one gives -1.
static_assert(engine::NameToLayer("ui") == -1);

TEST(LayerMaskExtension, IncludesTestsTheLayerBitModThirtyTwo) {
    // mask, layer, included
    const std::vector<std::tuple<int, int, bool>> cases = {
        {0b10110, 1, true},   {0b10110, 0, false}, {0b10110, 4, true},  {0b10110, 33, true},
        {0b10110, 32, false}, {INT_MIN, 31, true}, {INT_MIN, -1, true}, {~INT_MIN, -1, false},
    };
    for (const auto& [mask, layer, included] : cases) {
        EXPECT_EQ(Mask::Includes(mask, layer), included) << mask << " " << layer;
    }
}

TEST(LayerMaskExtension, IncludesByNameUsesTheEngineLayers) {
    EXPECT_TRUE(Mask::Includes(1 << 4, "Water"));
    EXPECT_FALSE(Mask::Includes(1 << 4, "UI"));
    // An unknown name is layer -1, which tests bit 31.
    EXPECT_TRUE(Mask::Includes(INT_MIN, "NoSuchLayer"));
    EXPECT_FALSE(Mask::Includes(~INT_MIN, "NoSuchLayer"));
}

TEST(LayerMaskExtension, IncludesAllAndAnyOverLayerLists) {
    const int mask = 0b0110;
    // An empty list satisfies "all" but not "any".
    EXPECT_TRUE(Mask::IncludesAll(mask, {}));
    EXPECT_FALSE(Mask::IncludesAny(mask, {}));
    EXPECT_TRUE(Mask::IncludesAll(mask, std::vector<int>{1, 2}));
    EXPECT_FALSE(Mask::IncludesAll(mask, std::vector<int>{1, 3}));
    EXPECT_TRUE(Mask::IncludesAny(mask, std::vector<int>{0, 2}));
    EXPECT_FALSE(Mask::IncludesAny(mask, std::vector<int>{3, 4}));
}

TEST(LayerMaskExtension, MaskAndLayerConversions) {
    // A mask with one bit gives that bit's number. With several bits the result is rounded, so 3
    // gives 2 and 6 gives 3, and an empty mask gives INT_MIN.
    const std::vector<std::pair<int, int>> toInt = {
        {1, 0}, {2, 1}, {8, 3}, {1024, 10}, {1 << 30, 30}, {3, 2}, {6, 3}, {0, INT_MIN},
    };
    for (const auto& [mask, layer] : toInt) {
        EXPECT_EQ(Mask::LayerMaskToInt(mask), layer) << mask;
    }
    // The shift wraps as well: 32 gives the mask of layer 0, and -1 that of layer 31.
    const std::vector<std::pair<int, int>> toMask = {
        {0, 1}, {5, 32}, {31, INT_MIN}, {32, 1}, {-1, INT_MIN},
    };
    for (const auto& [layer, mask] : toMask) {
        EXPECT_EQ(Mask::IntToLayer(layer), mask) << layer;
    }
    EXPECT_EQ(Mask::Inverse(0b1010), ~0b1010);
    EXPECT_EQ(Mask::Combined(0b1010, 0b0110), 0b1110);
}

}  // namespace
