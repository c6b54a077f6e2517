#pragma once
// Text helpers: the compact number text of counters ("1.23K") and splitting without empty parts.

#include <string>
#include <string_view>
#include <vector>

namespace Vesk::StringExtension {

// Below 1000 (negatives included) the plain digits; above, K, M or B with up to two decimals,
// truncated so the text never shows more than the number ("9.99K" for 9999). The decimal
// separator is always ".".
[[nodiscard]] std::string FormatNumber(int n);

// The parts between the delimiters, empty parts dropped; an empty delimiter splits nothing.
[[nodiscard]] std::vector<std::string> SplitString(std::string_view text,
                                                   std::string_view delimiter);

}  // namespace Vesk::StringExtension
