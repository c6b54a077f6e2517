/*
 * Checks random draws over the declared members of an enum, with and without a list of exclusions.
 */
#include "game/Core/Extension/EnumExtension.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"

namespace {

// The values start at 2 and jump from 5 to 60, so a draw from a plain number range would produce
// values that are not members.
enum class Gem { Blue = 2, Green = 3, Purple = 4, Yellow = 5, Emerald = 60 };

}  // namespace

// The specialisation belongs to a named namespace, so the unnamed one is closed around it. It must
// come before the first draw that uses Gem.
template <>
struct Vesk::Utility::EnumMembers<Gem> {
    static constexpr auto kMembers = std::to_array<EnumMember<Gem>>({
        {Gem::Blue, "Blue"},
        {Gem::Green, "Green"},
        {Gem::Purple, "Purple"},
        {Gem::Yellow, "Yellow"},
        {Gem::Emerald, "Emerald"},
    });
};

namespace {

using Vesk::EnumExtension::GetRandomEnumType;
using Vesk::EnumExtension::GetRandomEnumTypeExcept;

TEST(EnumExtension, DrawsEveryDeclaredMemberAndNothingElse) {
    engine::Random random(4);
    std::set<Gem> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(GetRandomEnumType<Gem>(random));
    }
    EXPECT_EQ(seen, (std::set<Gem>{Gem::Blue, Gem::Green, Gem::Purple, Gem::Yellow, Gem::Emerald}));
}

TEST(EnumExtension, ExceptLeavesOutTheGivenMembers) {
    engine::Random random(8);
    // Blue is listed twice to show that a repeated exclusion does no harm.
    const std::vector<Gem> except{Gem::Blue, Gem::Emerald, Gem::Blue};
    std::set<Gem> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(GetRandomEnumTypeExcept<Gem>(except, random));
    }
    EXPECT_EQ(seen, (std::set<Gem>{Gem::Green, Gem::Purple, Gem::Yellow}));

    const std::array<Gem, 5> all{Gem::Blue, Gem::Green, Gem::Purple, Gem::Yellow, Gem::Emerald};
    // Excluding all five leaves nothing to draw, which throws.
    EXPECT_THROW((void)GetRandomEnumTypeExcept<Gem>(all, random), std::out_of_range);
}

}  // namespace
