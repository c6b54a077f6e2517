/*
 * Checks that Prefs works on a copy in memory and touches its file only on Save. Setters and
 * deletions show at once in the same object, while a second Prefs opened on the same path sees
 * just what was last saved. Several tests use such a second object to look at the disk. Reads
 * never fail on a wrong type: they give the default and log a warning.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/TempFolder.h"

namespace {

using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

class PrefsTest : public ::testing::Test {
protected:
    [[nodiscard]] std::filesystem::path FilePath() const { return _folder / "Prefs.json"; }

    TempFolder _folder;
};

TEST_F(PrefsTest, ValuesPersistOnlyAfterSave) {
    {
        engine::Prefs prefs(FilePath());
        prefs.SetInt("LastDailyCount", 3);
        EXPECT_EQ(prefs.GetInt("LastDailyCount"), 3);
    }
    // The object went out of scope without Save, so destruction must not write the file.
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    EXPECT_FALSE(engine::Prefs(FilePath()).HasKey("LastDailyCount"));

    {
        engine::Prefs prefs(FilePath());
        prefs.SetInt("LastDailyCount", 3);
        prefs.Save();
        // Set after the last Save, so the 4 is lost and the file keeps 3.
        prefs.SetInt("LastDailyCount", 4);
    }
    EXPECT_EQ(engine::Prefs(FilePath()).GetInt("LastDailyCount"), 3);
}

TEST_F(PrefsTest, IntsFloatsAndStringsRoundTrip) {
    // The daily reward's time: 100 ns ticks with the UTC marker bit, too big for any float.
    const std::string ticks = "5249212371012490000";
    {
        engine::Prefs prefs(FilePath());
        // The smallest 32-bit int, written as a subtraction because 2147483648 on its own does not
        // fit in an int.
        prefs.SetInt("LastDailyCount", -2147483647 - 1);
        prefs.SetFloat("Volume", 0.1f);
        prefs.SetString("LastDailyRewardTime", ticks);
        prefs.Save();
    }

    const engine::Prefs prefs(FilePath());
    EXPECT_EQ(prefs.GetInt("LastDailyCount", 5), -2147483647 - 1);
    // Compared exactly: the decimal text in the file must read back as the very same float.
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(prefs.GetString("LastDailyRewardTime"), ticks);
    EXPECT_EQ(prefs.GetInt("Absent", 7), 7);
    EXPECT_EQ(prefs.GetFloat("Absent", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("Absent", "none"), "none");
}

TEST_F(PrefsTest, AValueOfAnotherTypeReadsAsTheDefaultWithAWarning) {
    WriteText(FilePath(),
              R"({"Text": "abc", "Fraction": 2.5, "Huge": 4294967296, "Number": 3, "Flag": true})");
    const engine::Prefs prefs(FilePath());
    // Starts after the file is loaded, so the count below covers the reads alone.
    engine::LogCapture log;

    EXPECT_EQ(prefs.GetInt("Text", 1), 1);
    EXPECT_EQ(prefs.GetInt("Fraction", 1), 1);
    // 4294967296 is 2^32; cut down to 32 bits it would read as 0, so the default 1 shows that the
    // range is checked.
    EXPECT_EQ(prefs.GetInt("Huge", 1), 1);
    EXPECT_EQ(prefs.GetString("Number", "d"), "d");
    EXPECT_EQ(prefs.GetFloat("Flag", 0.5f), 0.5f);
    // A whole number is a valid float, so this sixth read converts and adds no warning to the five
    // before it.
    EXPECT_EQ(prefs.GetFloat("Number"), 3.0f);

    const auto warnings = log.Messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 5u);
    EXPECT_EQ(warnings[0],
              FilePath().string() + ": \"Text\" holds \"abc\", not an integer; using the default");
    // The value stays on disk: a wrong read must not lose it.
    EXPECT_EQ(nlohmann::json::parse(ReadText(FilePath())).at("Text"), "abc");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllApplyOnSave) {
    engine::Prefs prefs(FilePath());
    prefs.SetInt("A", 1);
    prefs.SetInt("B", 2);
    prefs.Save();

    prefs.DeleteKey("A");
    EXPECT_FALSE(prefs.HasKey("A"));
    // The deletion is still only in memory, so a fresh reader finds the key.
    EXPECT_TRUE(engine::Prefs(FilePath()).HasKey("A"));
    prefs.Save();
    EXPECT_EQ(nlohmann::json::parse(ReadText(FilePath())), nlohmann::json::parse(R"({"B": 2})"));

    prefs.DeleteAll();
    prefs.Save();
    // Clearing leaves a file with an empty object rather than no file; parsing the text of a
    // missing file would throw.
    EXPECT_EQ(nlohmann::json::parse(ReadText(FilePath())), nlohmann::json::object());
}

TEST_F(PrefsTest, ReloadDropsUnsavedChanges) {
    engine::Prefs prefs(FilePath());
    prefs.SetString("Name", "saved");
    prefs.Save();
    prefs.SetString("Name", "unsaved");

    prefs.Reload();

    EXPECT_EQ(prefs.GetString("Name"), "saved");
}

}  // namespace
