/*
 * Runs tables of inputs through FormatNumber and SplitString and compares the results exactly. On
 * failure the input is printed beside the mismatch, which tells the rows apart.
 */
#include "game/Core/Extension/StringExtension.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Vesk::StringExtension::FormatNumber;
using Vesk::StringExtension::SplitString;

TEST(StringExtension, FormatNumberTruncatesToKMAndB) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "0"},
        {999, "999"},
        {-5000, "-5000"},
        {INT_MIN, "-2147483648"},
        {1000, "1K"},
        {1005, "1K"},
        {1010, "1.01K"},
        {1100, "1.1K"},
        {1239, "1.23K"},
        {1999, "1.99K"},
        {9999, "9.99K"},
        {10000, "10K"},
        {10099, "10K"},
        {15678, "15.6K"},
        {99999, "99.9K"},
        {100000, "100K"},
        {123999, "123K"},
        {999999, "999K"},
        {1000000, "1M"},
        {1234567, "1.23M"},
        {9999999, "9.99M"},
        {10000000, "10M"},
        {12345678, "12.3M"},
        {123456789, "123M"},
        {999999999, "999M"},
        {1000000000, "1B"},
        {1050000000, "1.05B"},
        {2147483647, "2.14B"},
    };
    // Digits past the third are cut, not rounded, so 1999 is 1.99K and 999999 stays 999K instead
    // of becoming 1M. Trailing zeros go as well: 1005 would be 1.00K and becomes 1K. Negative
    // numbers are written in full, down to INT_MIN, which has no positive int counterpart.
    for (const auto& [n, expected] : cases) {
        EXPECT_EQ(FormatNumber(n), expected) << n;
    }
}

TEST(StringExtension, SplitStringDropsEmptyParts) {
    struct Case {
        std::string text;
        std::string delimiter;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {",,a,,b,", ",", {"a", "b"}},
        {"", ",", {}},
        {",,,", ",", {}},
        {"no delimiter", ";", {"no delimiter"}},
        {"one::two:three", "::", {"one", "two:three"}},
        {"abc", "", {"abc"}},
    };
    // The delimiter is matched whole, so the single colon in "two:three" stays. An empty delimiter
    // splits nothing, and text made of delimiters alone gives no parts.
    for (const Case& c : cases) {
        EXPECT_EQ(SplitString(c.text, c.delimiter), c.expected) << c.text;
    }
}

}  // namespace
