#pragma once
// One stat row of a skill: a kind tag, the colour of its value in coloured texts, the long and
// short display templates, and the stat's value per skill level (index = level − 1).
//
// A template marks its value segment with angle brackets around "(#)": "Deals <(#)%> more damage".
// GetDescription puts the level's value there and drops the brackets, optionally wrapping the
// segment in a colour tag first; a template without such a segment is returned as it is.

#include "engine/math/Colour.h"
#include "engine/resources/JsonReader.h"
#include "game/Skills/StatsType.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vesk::Vesk_Brimholds::Skills {

struct StatDescriptionData {
    // The placeholder a template's value segment holds.
    static constexpr std::string_view kValueMark = "(#)";

    Brimholds::UI::StatsType StatsType = Brimholds::UI::StatsType::Damage;
    engine::Colour Color;
    std::string Description;
    std::string ShortDescription;
    std::vector<float> ValuesForLevel;

    [[nodiscard]] static StatDescriptionData FromJson(const engine::JsonReader& reader);

    // The short or long template filled with ValuesForLevel[valueIndex] (its shortest text, the
    // same in every locale), coloured when asked. Throws std::out_of_range for an index past
    // the values.
    [[nodiscard]] std::string GetDescription(int valueIndex, bool isShort, bool colored) const;

    // The template with every copy of its value segment wrapped in this row's colour tag.
    [[nodiscard]] std::string GetColorString(const std::string& inputStr) const;
    // Every copy of the value segment replaced by the segment with value in place of "(#)" and
    // without its brackets.
    [[nodiscard]] static std::string Replace(const std::string& inputStr, const std::string& value);
    // The first bracket pair, in closing order, whose text holds "(#)".
    [[nodiscard]] static std::optional<std::pair<int, int>> TryGetIndexForAction(
        std::string_view inputStr);
    // Every matched "<" ... ">" pair as (start, end) positions, listed as they close, so an inner
    // pair comes before the pair around it; a ">" with no open "<" is skipped.
    [[nodiscard]] static std::vector<std::pair<int, int>> GetPairIndexBrackets(
        std::string_view inputStr);
    // "<color=#RRGGBBAA>" + text + "</color>".
    [[nodiscard]] static std::string ColorString(const std::string& text, engine::Colour color);
};

}  // namespace Vesk::Vesk_Brimholds::Skills
