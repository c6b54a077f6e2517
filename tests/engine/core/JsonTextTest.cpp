/*
 * Checks that JSON parsing stops at a nesting limit, that failures arrive as JsonTextError with a
 * plain message, and that previews of values and text are cut to a given length.
 */
#include "engine/core/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Nested(3) gives "[[[]]]", which is valid JSON exactly as deep as the argument.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonTextTest, ParsesUpToTheDepthLimitAndRefusesDeeperText) {
    EXPECT_NO_THROW((void)engine::ParseJsonText(Nested(engine::kMaxJsonDepth)));
    EXPECT_THROW((void)engine::ParseJsonText(Nested(engine::kMaxJsonDepth + 1)),
                 engine::JsonTextError);
    try {
        (void)engine::ParseJsonText(R"({"J":)" + Nested(100000) + "}");
        FAIL() << "a document 100000 levels deep was built";
    } catch (const engine::JsonTextError& error) {
        EXPECT_STREQ(error.what(), "nested deeper than 64 levels");
    }
}

TEST(JsonTextTest, EveryParseFailureIsOneErrorWithoutNlohmannsPrefix) {
    struct Case {
        std::string text;
        std::string message;
    };
    for (const Case& c : {
             // This text is well formed, but its value is beyond the range of a double, so it
             // covers a failure that isn't a syntax error.
             Case{"[1e400]", "number overflow parsing '1e400'"},
             Case{"{\"a\": }", "line 1, column 7: syntax error while parsing value"},
             Case{"", "line 1, column 1: syntax error"},
         }) {
        try {
            (void)engine::ParseJsonText(c.text);
            ADD_FAILURE() << c.text << " parsed";
        } catch (const engine::JsonTextError& error) {
            // Comparing the start proves that no prefix comes first, while the parser's further
            // detail may vary.
            EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
        }
    }
}

TEST(JsonTextTest, APreviewStopsWhereItIsCut) {
    EXPECT_EQ(engine::JsonPreview(nlohmann::json::parse(R"({"a":[1,"x",true]})")),
              R"({"a":[1,"x",true]})");
    // A long or deep value is cut at the limit without walking the rest of it.
    nlohmann::json deep = nlohmann::json::array();
    for (int level = 0; level < 100000; ++level) {
        // Moving the value into its new wrapper avoids copying all the levels built so far on each
        // pass.
        deep = nlohmann::json::array({std::move(deep)});
    }
    EXPECT_EQ(engine::JsonPreview(deep, 8), "[[[[[[[[...");
    // The opening quote counts towards the limit of five, leaving room for four letters.
    EXPECT_EQ(engine::JsonPreview(std::string(500, 'y'), 5), "\"yyyy...");
    EXPECT_EQ(engine::TextPreview("abcdef", 3), "abc... (6 bytes)");
    // Text exactly as long as the limit is returned whole, without dots or a size.
    EXPECT_EQ(engine::TextPreview("abc", 3), "abc");
}

}  // namespace
