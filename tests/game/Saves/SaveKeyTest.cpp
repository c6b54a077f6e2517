// The entry finder's text results, and cutting one top-level entry out of a save file.

#include <gtest/gtest.h>

#include "SaveFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/Saves/SaveKeyFinder.h"
#include "game/Saves/SaveKeyRemover.h"

#include <cerrno>
#include <system_error>

namespace {

using saves_testing::SaveFolder;
using Vesk::BracketPair;
using Vesk::SaveKeyFinder;

// A key is matched only when its value is an object: "A" holding the plain number 1 gives the same
// empty string as the absent "C". The returned text reaches from the opening quote of the name to
// the closing brace, plus a comma that follows. "A" therefore ends in a comma and "B", being last,
// does not; the comma before "B" is not part of its text.
TEST(SaveKeyFinderTest, EntryTextIncludesTheCommaAfterItOnly) {
    const std::string raw = R"({"A":{"value":{"b":{}}},"B":{"value":1}})";
    const SaveKeyFinder finder;

    EXPECT_EQ(finder.GetStringByKey(raw, "A"), R"("A":{"value":{"b":{}}},)");
    EXPECT_EQ(finder.GetStringByKey(raw, "B"), R"("B":{"value":1})");
    EXPECT_EQ(finder.GetStringByKey(raw, "C"), "");
    EXPECT_EQ(finder.GetStringByKey(R"({"A":1})", "A"), "");
}

// The scan skips a closing brace that nothing opened and stops once its first outermost pair
// closes. From index 0 the stray brace at 0 is passed over, {b} closes as 4-6, {c} as 7-9 and the
// pair around both as 2-10, so {d} is not reported. Starting at 11 finds {d} at 12-14, and 40 lies
// beyond the 15 characters, which gives an empty list.
TEST(SaveKeyFinderTest, PairsComeInClosingOrderEndingWithTheOutermost) {
    const SaveKeyFinder finder;
    const std::string raw = R"(} {a{b}{c}} {d})";

    EXPECT_EQ(finder.GetPairIndexBrackets(raw, 0),
              (std::vector<BracketPair>{{4, 6}, {7, 9}, {2, 10}}));
    EXPECT_EQ(finder.GetPairIndexBrackets(raw, 11), (std::vector<BracketPair>{{12, 14}}));
    EXPECT_TRUE(finder.GetPairIndexBrackets(raw, 40).empty());
}

class SaveKeyRemoverTest : public ::testing::Test {
protected:
    void Remove(const std::string& key) { _remover.RemoveKey(_folder.SavePath(), key); }

    SaveFolder _folder;
    Vesk::SaveKeyRemover _remover{std::make_shared<SaveKeyFinder>()};
    engine::LogCapture _log;
};

// "B" also occurs as a field inside its own value, and only the top-level entry may go. The three
// keys cover the first, middle and last position, because the comma to drop differs between them.
TEST_F(SaveKeyRemoverTest, RemovesOneTopLevelEntryWhereverItStands) {
    const std::string text = R"({"A": {"value": 1}, "B": {"value": {"B": 2}}, "C": {"value": 3}})";
    struct Case {
        std::string key;
        std::string expected;
    };
    for (const Case& removal : {Case{"A", R"({"B": {"value": {"B": 2}}, "C": {"value": 3}})"},
                                Case{"B", R"({"A": {"value": 1}, "C": {"value": 3}})"},
                                Case{"C", R"({"A": {"value": 1}, "B": {"value": {"B": 2}}})"}}) {
        (void)_folder.Open(text);
        Remove(removal.key);
        // The comparison is between JSON values, so spacing and key order do not count here.
        EXPECT_EQ(_folder.OnDisk(), nlohmann::json::parse(removal.expected)) << removal.key;
    }
}

// The wanted name stands first inside the text of "Note", and the strings hold unbalanced braces.
// Counting braces without regard to quotes would end the entry too early or too late.
TEST_F(SaveKeyRemoverTest, BracesAndKeyNamesInsideStringsDoNotMisleadIt) {
    (void)_folder.Open(
        R"({"Note": {"value": "\"GameSettingsValues\": {"},
            "GameSettingsValues": {"value": {"Name": "}{", "Nested": {"a": {}}}},
            "Last": {"value": "}"}})");

    Remove("GameSettingsValues");

    EXPECT_EQ(_folder.OnDisk(),
              nlohmann::json::parse(R"({"Note": {"value": "\"GameSettingsValues\": {"},
                                                          "Last": {"value": "}"}})"));
}

// The two spaces between the entries would be lost if the file were parsed and written again, so
// comparing the text shows that nothing was rewritten.
TEST_F(SaveKeyRemoverTest, AnAbsentKeyLeavesTheFileByteForByte) {
    const std::string text = R"({"A":{"value":1},  "B":{"value":2}})";
    (void)_folder.Open(text);

    Remove("C");

    EXPECT_EQ(_folder.Text(), text);
    EXPECT_TRUE(_log.Contains(engine::LogLevel::Info, "File content - " + text));
}

TEST_F(SaveKeyRemoverTest, TheLogShowsOnlyTheStartOfALargeSave) {
    const std::string secret(5000, 'x');
    const std::string text = R"({"A": {"value": 1}, "Big": {"value": ")" + secret + R"("}})";
    (void)_folder.Open(text);

    Remove("A");

    const auto lines = _log.Messages(engine::LogLevel::Info);
    // The assertion stops the test before lines[0] is read from an empty list.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_LT(lines[0].size(), 300U);
    EXPECT_TRUE(lines[0].starts_with("File content - {\"A\"")) << lines[0];
    // The logged size is that of the whole text before the removal, although the message shows
    // only its start.
    EXPECT_NE(lines[0].find(fmt::format("({} bytes)", text.size())), std::string::npos);
}

// When the last entry is cut, the comma before it has to go too. In the third case the comma, line
// break and indent before "B" disappear while the line break after it stays. Removing "A" instead
// takes the comma behind it.
TEST_F(SaveKeyRemoverTest, TextThatDoesNotParseHasTheEntryCutWithoutATrailingComma) {
    struct Case {
        std::string text;
        std::string key;
        std::string expected;
    };
    // Each text is broken after its last entry, so it is cut as text.
    const std::vector<Case> cases = {
        {R"({"A":{"value":{"b":{}}},"B":{"value":1}} x)", "B", R"({"A":{"value":{"b":{}}}} x)"},
        {R"({"A":{"value":{"b":{}}},"B":{"value":1}} x)", "A", R"({"B":{"value":1}} x)"},
        {"{\"A\":{\"value\":1},\n  \"B\":{\"value\":2}\n} x", "B", "{\"A\":{\"value\":1}\n} x"},
        {R"({"A":{"value":1}} x)", "Z", R"({"A":{"value":1}} x)"},
    };
    for (const Case& cut : cases) {
        testing_support::WriteText(_folder.SavePath(), cut.text);
        Remove(cut.key);
        EXPECT_EQ(_folder.Text(), cut.expected) << cut.text << " without " << cut.key;
    }
}

// The save is never opened here, so the file does not exist. The failure must end in the log, not
// in an exception, and must not create an empty file.
TEST_F(SaveKeyRemoverTest, AMissingFileIsAReadErrorAndStaysMissing) {
    Remove("A");

    EXPECT_FALSE(_folder.FileExists());
    ASSERT_EQ(_log.Messages(engine::LogLevel::Error).size(), 1U);
    EXPECT_EQ(_log.Messages(engine::LogLevel::Error)[0].rfind("Read error: ", 0), 0U);
}

TEST_F(SaveKeyRemoverTest, AFailedWriteIsLoggedAndLeavesTheFile) {
    const std::string text = R"({"A": {"value": 1}, "B": {"value": 2}})";
    (void)_folder.Open(text);
    // This remover gets a writer that fails as a full disk would, in place of the fixture's
    // default one.
    const Vesk::SaveKeyRemover remover(
        std::make_shared<Vesk::SaveKeyFinder>(), [](int, std::string_view) {
            throw std::system_error(ENOSPC, std::generic_category(), "write");
        });

    remover.RemoveKey(_folder.SavePath(), "A");

    EXPECT_EQ(_folder.Text(), text);
    ASSERT_EQ(_log.Messages(engine::LogLevel::Error).size(), 1U);
    EXPECT_EQ(_log.Messages(engine::LogLevel::Error)[0].rfind("Write error: ", 0), 0U);
}

}  // namespace
