/*
 * Writes broken text into a temporary folder, opens it through SaveFile or Prefs, and checks what
 * gets reported and what stays on disk. Both stores are held to the same path: construction does
 * not throw, the store starts empty, an error naming the file is logged, and the broken text is
 * copied to a sibling ending in .damaged. A later save replaces the main file but not that copy.
 * The log capture has to exist before the store is opened, because the error is logged during
 * construction.
 */
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/storage/TempFolder.h"

namespace {

using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

struct DamageCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    std::string description;
    std::string text;
    // A fragment looked for inside the single logged error, not the whole message.
    std::string problem;
};

// GoogleTest finds this by argument type; without it a failing case would be shown as the raw
// bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.description;
}

class DamagedSaveFileTest : public ::testing::TestWithParam<DamageCase> {
protected:
    [[nodiscard]] std::filesystem::path FilePath() const { return _folder / "SaveFile.json"; }
    [[nodiscard]] std::filesystem::path Copy(const std::string& suffix) const {
        return _folder / ("SaveFile.json" + suffix);
    }

    TempFolder _folder;
    engine::LogCapture _log;
};

TEST_P(DamagedSaveFileTest, IsLoggedKeptAsideAndStartsEmpty) {
    const DamageCase& damage = GetParam();
    WriteText(FilePath(), damage.text);

    engine::SaveFile save(FilePath());

    EXPECT_FALSE(save.KeyExists("General"));
    EXPECT_EQ(save.RawText(), damage.text);
    // Opening alone must leave the broken file byte for byte as it was; only the save further down
    // may replace it.
    EXPECT_EQ(ReadText(FilePath()), damage.text);
    EXPECT_EQ(ReadText(Copy(".damaged")), damage.text);
    const auto errors = _log.Messages(engine::LogLevel::Error);
    // ASSERT rather than EXPECT, because errors[0] below needs an element to exist.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(FilePath().string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(damage.problem), std::string::npos) << errors[0];

    save.Save("General", 1);
    EXPECT_EQ(save.Load<int>("General"), 1);
    EXPECT_EQ(save.RawText(), ReadText(FilePath()));
    EXPECT_EQ(ReadText(Copy(".damaged")), damage.text);
}

// Columns count from 1. CutShort is 22 characters long, so the parser fails at column 23, just
// past the end; in TrailingComma the 20th character is the closing brace, where a key was due. The
// array and the number are valid JSON but cannot hold keys, so they count as damaged too. 1e400 is
// beyond the largest double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Storage, DamagedSaveFileTest,
    ::testing::Values(
        DamageCase{"CutShort", R"({"General": {"value": )", "line 1, column 23: syntax error"},
        DamageCase{"TrailingComma", R"({"A": {"value": 1},})",
                   "line 1, column 20: syntax error while parsing object key"},
        DamageCase{"Empty", "", "line 1, column 1"},
        DamageCase{"TopLevelArray", "[1, 2]", "the top level is an array, not an object"},
        DamageCase{"TopLevelNumber", "42", "the top level is a number, not an object"},
        // Copying or writing a document this deep would overflow the stack.
        DamageCase{"NestedTooDeep",
                   R"({"J":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
                   "nested deeper than 64 levels"},
        DamageCase{"NumberBeyondDouble", R"({"A": {"value": 1e400}})",
                   "number overflow parsing '1e400'"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.description; });

TEST(DamagedFile, EarlierCopiesAreNeverReplaced) {
    TempFolder folder;
    const std::filesystem::path path = folder / "SaveFile.json";

    // Each round finds a different broken text under the same name, so the copies must take
    // .damaged, then .damaged.1, then .damaged.2.
    for (const std::string text : {"first {", "second {", "third {"}) {
        WriteText(path, text);
        const engine::SaveFile save(path);
    }

    EXPECT_EQ(ReadText(folder / "SaveFile.json.damaged"), "first {");
    EXPECT_EQ(ReadText(folder / "SaveFile.json.damaged.1"), "second {");
    EXPECT_EQ(ReadText(folder / "SaveFile.json.damaged.2"), "third {");
}

TEST(DamagedFile, ReloadingTheSameDamagedTextMakesNoSecondCopy) {
    TempFolder folder;
    const std::filesystem::path path = folder / "SaveFile.json";
    WriteText(path, "not json");
    engine::SaveFile save(path);

    // Reads the same broken text a second time; a copy per read would pile up duplicates.
    save.Reload();

    EXPECT_TRUE(std::filesystem::exists(folder / "SaveFile.json.damaged"));
    EXPECT_FALSE(std::filesystem::exists(folder / "SaveFile.json.damaged.1"));
    EXPECT_EQ(save.RawText(), "not json");
}

TEST(DamagedFile, DamagedPrefsAreKeptAsideAndReadAsDefaults) {
    TempFolder folder;
    const std::filesystem::path path = folder / "Prefs.json";
    WriteText(path, R"({"LastDailyCount": )");
    engine::LogCapture log;

    engine::Prefs prefs(path);

    EXPECT_FALSE(prefs.HasKey("LastDailyCount"));
    EXPECT_EQ(prefs.GetInt("LastDailyCount", 0), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, path.string()));
    EXPECT_EQ(ReadText(folder / "Prefs.json.damaged"), R"({"LastDailyCount": )");

    prefs.SetInt("LastDailyCount", 2);
    prefs.Save();
    // A new Prefs reads from disk, which shows that the saved file is valid again while the copy
    // still holds the broken text.
    EXPECT_EQ(engine::Prefs(path).GetInt("LastDailyCount"), 2);
    EXPECT_EQ(ReadText(folder / "Prefs.json.damaged"), R"({"LastDailyCount": )");
}

}  // namespace
