#pragma once
// Text scans over a save file's raw JSON: the brace pairs after a position, and the text of one
// entry ("key": {...} and the comma after it). Braces inside strings are counted like any other.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk {

struct BracketPair {
    std::size_t Opening = 0;
    std::size_t Closing = 0;

    bool operator==(const BracketPair&) const = default;
};

class SaveKeyFinder {
public:
    // From "key" in double quotes (its first occurrence) up to the closing brace of the object
    // that follows it, plus the comma right after when there is one. Empty when the key does not
    // occur or no object follows it.
    [[nodiscard]] std::string GetStringByKey(std::string_view rawStr, std::string_view key) const;
    // The brace pairs from startIndex on, in the order of their closing braces, up to the one that
    // closes the first opening brace; so the last pair is the outermost. A closing brace with no
    // opening one before it is passed over.
    [[nodiscard]] std::vector<BracketPair> GetPairIndexBrackets(std::string_view inputStr,
                                                                std::size_t startIndex) const;
};

}  // namespace Vesk
