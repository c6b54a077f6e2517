/*
 * Checks how AnyText turns the content of a std::any into text. A table covers the values with a
 * text form of their own, and a second test covers types that fall back to their type name. No
 * state is shared between the two.
 */
#include "game/Utility/AnyText.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct AnyTextCase {
    std::any value;
    std::string expected;
};

TEST(AnyText, WritesNoneBooleansNumbersAndStrings) {
    const std::vector<AnyTextCase> cases = {
        {std::any{}, ""},
        {true, "True"},
        {false, "False"},
        {3, "3"},
        {-7, "-7"},
        {std::int64_t{5'000'000'000}, "5000000000"},
        {2u, "2"},
        {1.5f, "1.5"},
        {2.0f, "2"},
        {0.25, "0.25"},
        {std::string{"Gold"}, "Gold"},
        {"Empty", "Empty"},
    };
    for (const AnyTextCase& c : cases) {
        EXPECT_EQ(Vesk::Utility::AnyText(c.value), c.expected) << c.value.type().name();
    }
}

TEST(AnyText, OtherValuesShowTheirTypeName) {
    // Being local to the test, this type has no text form of its own.
    struct UpgradeCard {};
    const std::string text = Vesk::Utility::AnyText(std::vector<int>{1, 2});
    // The search leaves the template argument list open, since the name may go on with an
    // allocator argument before the closing bracket.
    EXPECT_NE(text.find("std::vector<int"), std::string::npos) << text;
    EXPECT_NE(Vesk::Utility::AnyText(UpgradeCard{}).find("UpgradeCard"), std::string::npos);
}

}  // namespace
