/*
 * Shortens large numbers to text with a K, M or B suffix and splits strings at a delimiter.
 * FormatNumber picks the first matching row of a table and Compact renders it in integer
 * arithmetic.
 */
#include "game/Core/Extension/StringExtension.h"

#include <fmt/format.h>

namespace Vesk::StringExtension {

namespace {

struct CompactUnit {
    int from;      // smallest number shown this way
    int unit;      // value of one K, M or B
    int decimals;  // digits shown after the point
    char suffix;
};

// Largest first, so the first row whose start is reached applies.
constexpr CompactUnit kUnits[] = {
    {1'000'000'000, 1'000'000'000, 2, 'B'},
    {100'000'000, 1'000'000, 0, 'M'},
    {10'000'000, 1'000'000, 1, 'M'},
    {1'000'000, 1'000'000, 2, 'M'},
    {100'000, 1'000, 0, 'K'},
    {10'000, 1'000, 1, 'K'},
    {1'000, 1'000, 2, 'K'},
};

constexpr int PowerOfTen(int exponent) {
    int value = 1;
    for (int i = 0; i < exponent; ++i) {
        value *= 10;
    }
    return value;
}

std::string Compact(int n, const CompactUnit& row) {
    const int scale = PowerOfTen(row.decimals);
    // Truncated to the last shown digit.
    const int shown = n / (row.unit / scale);
    std::string text = fmt::format("{}", shown / scale);
    if (row.decimals > 0) {
        // Padding keeps leading zeros, so 1050 gives 1.05K and not 1.5K; trailing zeros are then
        // dropped, so 1500 gives 1.5K and 2000 gives 2K.
        std::string fraction = fmt::format("{:0{}}", shown % scale, row.decimals);
        while (!fraction.empty() && fraction.back() == '0') {
            fraction.pop_back();
        }
        if (!fraction.empty()) {
            text += '.' + fraction;
        }
    }
    text += row.suffix;
    return text;
}

}  // namespace

std::string FormatNumber(int n) {
    for (const CompactUnit& row : kUnits) {
        if (n >= row.from) {
            return Compact(n, row);
        }
    }
    // Numbers below 1000, negative ones of every size included, are written in full.
    return fmt::format("{}", n);
}

std::vector<std::string> SplitString(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> parts;
    // An empty delimiter yields the whole text as one part, or no part for empty text; searching
    // for it would never move start forward.
    if (delimiter.empty()) {
        if (!text.empty()) {
            parts.emplace_back(text);
        }
        return parts;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find(delimiter, start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        // Empty parts are dropped, so "a,,b" split at "," gives a and b.
        if (stop > start) {
            parts.emplace_back(text.substr(start, stop - start));
        }
        if (end == std::string_view::npos) {
            break;
        }
        // After a delimiter at the very end, start equals the text size; the next search finds
        // nothing and the loop ends without adding a part.
        start = end + delimiter.size();
    }
    return parts;
}

}  // namespace Vesk::StringExtension
