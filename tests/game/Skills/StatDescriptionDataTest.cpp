// A stat row's display text: the value segment found by its brackets, coloured on request and
// filled with the level's value in its shortest, locale-free form.

#include "game/Skills/StatDescriptionData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Vesk::Vesk_Brimholds::Skills::StatDescriptionData;

StatDescriptionData Row(const std::string& description, std::vector<float> values,
                        engine::Colour color = {1.0f, 0.0f, 0.0f, 1.0f}) {
    StatDescriptionData row;
    row.Color = color;
    row.Description = description;
    row.ShortDescription = "short " + description;
    row.ValuesForLevel = std::move(values);
    return row;
}

TEST(StatDescriptionDataTest, TemplatesAreFilledAndColouredByTheirValueSegment) {
    const struct {
        const char* description;
        float value;
        bool colored;
        const char* expected;
    } cases[] = {
        {"Deals <(#)%> more damage", 25.0f, false, "Deals 25% more damage"},
        {"Deals <(#)%> more damage", 25.0f, true, "Deals <color=#FF0000FF>25%</color> more damage"},
        // The inner pair closes first and is the segment; the outer brackets stay.
        {"a <b <(#)> c>", 25.0f, false, "a <b 25 c>"},
        // Every copy of the segment is filled.
        {"x <(#)> y <(#)>", 5.0f, false, "x 5 y 5"},
        {"x <(#)> y <(#)>", 5.0f, true,
         "x <color=#FF0000FF>5</color> y <color=#FF0000FF>5</color>"},
        // Outside every pair the mark is left as it stands.
        {"Heals (#) health", 5.0f, false, "Heals (#) health"},
        {"Heals (#) health", 5.0f, true, "Heals (#) health"},
        // A '>' before any '<' pairs with nothing.
        {"> <(#)>", 3.0f, false, "> 3"},
        // The shortest text that reads back, with '.' whatever the locale.
        {"<(#)> s", 2.5f, false, "2.5 s"},
        {"<(#)> s", 0.1f, false, "0.1 s"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.description);
        EXPECT_EQ(Row(row.description, {row.value}).GetDescription(0, false, row.colored),
                  row.expected);
    }
}

TEST(StatDescriptionDataTest, TheShortTemplateAndTheIndexChooseWhatIsShown) {
    const StatDescriptionData row = Row("<(#)>", {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(row.GetDescription(2, false, false), "3");
    EXPECT_EQ(row.GetDescription(1, true, false), "short 2");
    EXPECT_THROW((void)row.GetDescription(3, false, false), std::out_of_range);
}

TEST(StatDescriptionDataTest, BracketPairsAreListedAsTheyClose) {
    using Pairs = std::vector<std::pair<int, int>>;
    EXPECT_EQ(StatDescriptionData::GetPairIndexBrackets("a <b <c> d>"), (Pairs{{5, 7}, {2, 10}}));
    EXPECT_EQ(StatDescriptionData::GetPairIndexBrackets("> <x> >"), (Pairs{{2, 4}}));
    EXPECT_EQ(StatDescriptionData::TryGetIndexForAction("<a> <(#)>"), (std::pair{4, 8}));
    EXPECT_FALSE(StatDescriptionData::TryGetIndexForAction("<a> (#)").has_value());
}

}  // namespace
