/*
 * Finds one entry by plain text search without parsing, so it can also be used on text that is not
 * valid JSON. The bracket scan starts at the quoted key, and its last pair sets where the entry
 * ends.
 */
#include "game/Saves/SaveKeyFinder.h"

namespace Vesk {

std::string SaveKeyFinder::GetStringByKey(std::string_view rawStr, std::string_view key) const {
    std::string quotedKey;
    quotedKey.reserve(key.size() + 2);
    // With the quotes included, a search for Gold does not stop at "GoldMax".
    quotedKey.append(1, '"').append(key).append(1, '"');
    const std::size_t start = rawStr.find(quotedKey);
    if (start == std::string_view::npos) {
        return {};
    }
    const std::vector<BracketPair> pairs = GetPairIndexBrackets(rawStr, start);
    if (pairs.empty()) {
        return {};
    }
    // In "a":{"b":{}}, the last pair closes at index 11, so end becomes 12 and, with the comma,
    // 13.
    std::size_t end = pairs.back().Closing + 1;
    if (end < rawStr.size() && rawStr[end] == ',') {
        ++end;
    }
    return std::string(rawStr.substr(start, end - start));
}

std::vector<BracketPair> SaveKeyFinder::GetPairIndexBrackets(std::string_view inputStr,
                                                             std::size_t startIndex) const {
    std::vector<BracketPair> pairs;
    // Works as a stack: a closing brace belongs to the latest opening still waiting. Once it is
    // empty the first object is complete, and stopping there keeps later entries out.
    std::vector<std::size_t> openings;
    for (std::size_t index = startIndex; index < inputStr.size(); ++index) {
        if (inputStr[index] == '{') {
            openings.push_back(index);
        } else if (inputStr[index] == '}' && !openings.empty()) {
            pairs.push_back({openings.back(), index});
            openings.pop_back();
            if (openings.empty()) {
                break;
            }
        }
    }
    return pairs;
}

}  // namespace Vesk
