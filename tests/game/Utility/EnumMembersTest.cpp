/*
 * Checks the lookup from enum values to names, partly at compile time. Two enums get member tables
 * through template specialisations, and the tests read those tables back through EnumText,
 * EnumName and the compile-time checks.
 */
#include "game/Utility/EnumMembers.h"

#include <gtest/gtest.h>

#include <array>

namespace {

enum class Sparse : int { Low = -3, Mid = 0, High = 40 };
enum class Aliased { First = 1, Alias = 1 };

}  // namespace

// The unnamed namespace is closed before this point because a specialisation has to stand in a
// namespace that encloses the primary template.
template <>
struct Vesk::Utility::EnumMembers<Sparse> {
    static constexpr auto kMembers = std::to_array<EnumMember<Sparse>>({
        {Sparse::Low, "Low"},
        {Sparse::Mid, "Mid"},
        {Sparse::High, "High"},
    });
};

template <>
struct Vesk::Utility::EnumMembers<Aliased> {
    static constexpr auto kMembers = std::to_array<EnumMember<Aliased>>({
        {Aliased::First, "First"},
        {Aliased::Alias, "Alias"},
    });
};

namespace {

using namespace Vesk::Utility;

enum class Undeclared { A };
static_assert(DeclaredEnum<Sparse>);
static_assert(!DeclaredEnum<Undeclared>);
static_assert(!DeclaredEnum<int>);
static_assert(HasDistinctValues<Sparse>());
// First and Alias both hold 1, so the table has two entries for one value.
static_assert(!HasDistinctValues<Aliased>());

TEST(EnumMembers, NamesMembersAndNumbersOtherValues) {
    EXPECT_EQ(EnumText(Sparse::Low), "Low");
    EXPECT_EQ(EnumText(Sparse::High), "High");
    // Inside the range from -3 to 40 but not listed, so the number itself is the text.
    EXPECT_EQ(EnumText(static_cast<Sparse>(7)), "7");
    EXPECT_EQ(EnumText(static_cast<Sparse>(-1)), "-1");
    EXPECT_FALSE(EnumName(static_cast<Sparse>(7)).has_value());
    // An alias reads as the first name declared for its value.
    EXPECT_EQ(EnumText(Aliased::Alias), "First");
}

}  // namespace
