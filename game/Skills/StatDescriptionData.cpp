/*
 * Builds the text of a stat row from a template and one value. GetDescription turns the value into
 * text, colours the segment if asked, then lets Replace fill it in and strip its brackets.
 * Colouring must come first, because the filled text has no segment left to find. All segment
 * lookups rest on TryGetIndexForAction, which picks from the pairs GetPairIndexBrackets lists.
 */
#include "game/Skills/StatDescriptionData.h"

#include "engine/render/ColourReader.h"
#include "game/Configs/ConfigReading.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace Vesk::Vesk_Brimholds::Skills {

namespace {

// The shortest text that reads back as the same float, with '.' as the decimal mark.
std::string ValueText(float value) {
    // 32 characters hold the shortest form of any float, so the result's error code is not read.
    // to_chars writes no terminator, hence the string is built from the end pointer.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) {
        return;
    }
    // The search resumes after the inserted text. GetColorString needs this: its replacement
    // contains the segment itself, which would otherwise be found and wrapped again without end.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The value segment's text, brackets included; none without a segment.
std::optional<std::string> Segment(const std::string& text) {
    const auto pair = StatDescriptionData::TryGetIndexForAction(text);
    if (!pair) {
        return std::nullopt;
    }
    // Both positions are inclusive, hence the + 1: in "Deals <(#)%> more damage" the pair is (6,
    // 11), and the 6 characters from 6 are "<(#)%>".
    const auto start = static_cast<std::size_t>(pair->first);
    return text.substr(start, static_cast<std::size_t>(pair->second) - start + 1);
}

}  // namespace

StatDescriptionData StatDescriptionData::FromJson(const engine::JsonReader& reader) {
    return {
        .StatsType = Brimholds::Data::RequiredEnum<Brimholds::UI::StatsType>(reader, "StatsType"),
        .Color = Brimholds::Data::RequiredColour(reader, "Color"),
        .Description = Brimholds::Data::RequiredId(reader, "Description"),
        .ShortDescription = Brimholds::Data::RequiredId(reader, "ShortDescription"),
        .ValuesForLevel = reader.Required<std::vector<float>>("ValuesForLevel"),
    };
}

std::string StatDescriptionData::GetDescription(int valueIndex, bool isShort, bool colored) const {
    // The value is read before the template is looked at, so a bad index throws even for a
    // template without a segment. A negative index becomes a huge unsigned one and throws too.
    // With values {10, 12.5}, index 1 turns "Deals <(#)%> more damage" into "Deals 12.5% more
    // damage".
    const std::string value = ValueText(ValuesForLevel.at(static_cast<std::size_t>(valueIndex)));
    const std::string& templateText = isShort ? ShortDescription : Description;
    if (!TryGetIndexForAction(templateText)) {
        return templateText;
    }
    return Replace(colored ? GetColorString(templateText) : templateText, value);
}

std::string StatDescriptionData::GetColorString(const std::string& inputStr) const {
    std::string text = inputStr;
    if (const auto segment = Segment(inputStr)) {
        ReplaceAll(text, *segment, ColorString(*segment, Color));
    }
    return text;
}

std::string StatDescriptionData::Replace(const std::string& inputStr, const std::string& value) {
    std::string text = inputStr;
    // In coloured text the opening colour tag is also a bracket pair and closes first, but it
    // lacks the mark, so the segment inside it is still the one found.
    const auto segment = Segment(inputStr);
    if (!segment) {
        return text;
    }
    std::string filled = *segment;
    ReplaceAll(filled, std::string(kValueMark), value);
    // Brackets are erased from the segment's copy only, which leaves the colour tags around it
    // whole. Brackets nested inside the segment go as well.
    std::erase_if(filled, [](char c) { return c == '<' || c == '>'; });
    ReplaceAll(text, *segment, filled);
    return text;
}

std::optional<std::pair<int, int>> StatDescriptionData::TryGetIndexForAction(
    std::string_view inputStr) {
    for (const auto& [start, end] : GetPairIndexBrackets(inputStr)) {
        const auto from = static_cast<std::size_t>(start);
        const std::string_view pair =
            inputStr.substr(from, static_cast<std::size_t>(end) - from + 1);
        if (pair.find(kValueMark) != std::string_view::npos) {
            return std::pair{start, end};
        }
    }
    return std::nullopt;
}

std::vector<std::pair<int, int>> StatDescriptionData::GetPairIndexBrackets(
    std::string_view inputStr) {
    std::vector<std::pair<int, int>> pairs;
    // A stack of open positions, so each ">" pairs with the nearest unmatched "<": "<a<b>>" gives
    // (2, 4), then (0, 5). A "<" that never closes stays here and is not reported.
    std::vector<int> open;
    for (std::size_t index = 0; index < inputStr.size(); ++index) {
        if (inputStr[index] == '<') {
            open.push_back(static_cast<int>(index));
        } else if (inputStr[index] == '>' && !open.empty()) {
            pairs.emplace_back(open.back(), static_cast<int>(index));
            open.pop_back();
        }
    }
    return pairs;
}

std::string StatDescriptionData::ColorString(const std::string& text, engine::Colour color) {
    return "<color=#" + engine::HexColourText(color) + ">" + text + "</color>";
}

}  // namespace Vesk::Vesk_Brimholds::Skills
