/*
 * Checks that SaveFile maps string keys to typed values and writes each change straight to disk,
 * with no separate flush. An entry is a JSON object whose "value" member holds the data; nlohmann
 * conversions turn that into C++ types. RawText and the file must agree after each save, so the
 * tests compare the object, a reopened one and the parsed file. Edits made to the file from
 * outside are seen only after Reload. KeepEntryAside copies one unreadable entry to a sibling file
 * and leaves the save alone.
 */
#include "engine/storage/SaveFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/TempFolder.h"

namespace {

using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

// A record with a hand-written serializer whose field names differ from the members.
struct Progress {
    // Stored as "CurrentLevel", so a round trip works only if the two converters below agree on
    // the field name.
    int Level = 0;
    std::string Name;
    std::vector<int> Units;
    bool operator==(const Progress&) const = default;
};

// nlohmann finds this pair through the type's namespace, so both must stay in the same namespace
// as Progress.
void to_json(nlohmann::json& json, const Progress& progress) {
    json = {{"CurrentLevel", progress.Level}, {"Name", progress.Name}, {"Units", progress.Units}};
}

void from_json(const nlohmann::json& json, Progress& progress) {
    // at() throws when a field is missing, which is how an empty object under a key ends up as a
    // load error instead of a half-filled record.
    json.at("CurrentLevel").get_to(progress.Level);
    json.at("Name").get_to(progress.Name);
    json.at("Units").get_to(progress.Units);
}

class SaveFileTest : public ::testing::Test {
protected:
    [[nodiscard]] std::filesystem::path FilePath() const { return _folder / "SaveFile.json"; }
    // Parsing makes comparisons independent of spacing and key order; a missing or malformed file
    // throws and fails the test.
    [[nodiscard]] nlohmann::json OnDisk() const {
        return nlohmann::json::parse(ReadText(FilePath()));
    }

    TempFolder _folder;
};

TEST_F(SaveFileTest, TypedValuesRoundTripThroughTheFile) {
    const Progress progress{.Level = 5, .Name = "Ada", .Units = {1, 3}};
    {
        engine::SaveFile save(FilePath());
        save.Save("General", progress);
        save.Save("CurrentStepSave", 7);
        save.Save("RewardGemsTimer", std::string("2026-01-02T03:04:05"));
    }

    // The writer is gone by now, so these values can only come from the file.
    const engine::SaveFile reopened(FilePath());
    EXPECT_EQ(reopened.Load<Progress>("General"), progress);
    EXPECT_EQ(reopened.Load<int>("CurrentStepSave"), 7);
    EXPECT_EQ(reopened.Load<std::string>("RewardGemsTimer"), "2026-01-02T03:04:05");
}

TEST_F(SaveFileTest, EveryEntryIsStoredUnderValue) {
    engine::SaveFile save(FilePath());
    save.Save("General", Progress{.Level = 2, .Name = "B", .Units = {}});
    save.Save("SpellBuyCount", 3);

    const nlohmann::json expected = nlohmann::json::parse(R"({
        "General": {"value": {"CurrentLevel": 2, "Name": "B", "Units": []}},
        "SpellBuyCount": {"value": 3}
    })");
    EXPECT_EQ(OnDisk(), expected);
    EXPECT_EQ(save.RawText(), ReadText(FilePath()));
}

TEST_F(SaveFileTest, SaveReplacesTheValueAndKeepsOtherMembersOfTheEntry) {
    // "__type" is a member that SaveFile does not write itself; replacing the whole entry would
    // drop it.
    WriteText(FilePath(), R"({"Count": {"__type": "int", "value": 1}, "Other": {"value": "x"}})");
    engine::SaveFile save(FilePath());

    save.Save("Count", 2);

    EXPECT_EQ(OnDisk(),
              nlohmann::json::parse(
                  R"({"Count": {"__type": "int", "value": 2}, "Other": {"value": "x"}})"));
}

TEST_F(SaveFileTest, LoadErrorsNameTheKeyAndTheProblem) {
    // Three ways for a present key to be unreadable: a value of the wrong type, an entry that is
    // not an object with "value", and a record without its fields.
    WriteText(FilePath(), R"({"Text": {"value": "abc"}, "Bare": 5, "Record": {"value": {}}})");
    const engine::SaveFile save(FilePath());
    const std::string file = FilePath().string();

    struct Case {
        std::function<void()> load;
        std::string expectedStart;
    };
    const std::vector<Case> cases{
        {[&] { (void)save.Load<int>("Missing"); }, file + ": key \"Missing\" not found"},
        {[&] { (void)save.Load<int>("Text"); }, file + ": key \"Text\" cannot be read: "},
        {[&] { (void)save.Load<int>("Bare"); }, file + ": key \"Bare\" has no \"value\" member"},
        {[&] { (void)save.Load<Progress>("Record"); }, file + ": key \"Record\" cannot be read: "},
        // A default covers only an absent key: a present, unreadable value still throws.
        {[&] { (void)save.Load<int>("Text", 4); }, file + ": key \"Text\" cannot be read: "},
    };
    for (const Case& c : cases) {
        try {
            c.load();
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "expected a SaveError starting " << c.expectedStart;
        } catch (const engine::SaveError& error) {
            // Only the start is compared, because the rest of a "cannot be read" message carries
            // the cause.
            EXPECT_TRUE(std::string(error.what()).starts_with(c.expectedStart)) << error.what();
        }
    }
    EXPECT_EQ(save.Load<int>("Missing", 4), 4);
}

TEST_F(SaveFileTest, DeleteKeyRemovesTheEntryOnDiskAndAnAbsentKeyWritesNothing) {
    engine::SaveFile save(FilePath());
    save.DeleteKey("General");
    // Deleting from a save that has no file yet must not create one.
    EXPECT_FALSE(std::filesystem::exists(FilePath()));

    save.Save("General", 1);
    save.Save("Spells_key", 2);
    save.DeleteKey("General");

    EXPECT_FALSE(save.KeyExists("General"));
    EXPECT_TRUE(save.KeyExists("Spells_key"));
    EXPECT_EQ(OnDisk(), nlohmann::json::parse(R"({"Spells_key": {"value": 2}})"));
}

TEST_F(SaveFileTest, RawTextIsTheFileAsOnDisk) {
    // A missing file reads as empty text, not as an error.
    EXPECT_EQ(engine::SaveFile(FilePath()).RawText(), "");

    // The odd spacing is deliberate: text rebuilt from the parsed JSON would differ, so equality
    // proves that the original bytes are kept.
    const std::string handWritten = "{ \"General\" :{\"value\":{\"CurrentLevel\":5}} }";
    WriteText(FilePath(), handWritten);
    engine::SaveFile save(FilePath());
    EXPECT_EQ(save.RawText(), handWritten);

    save.Save("CurrentStepSave", 1);
    EXPECT_EQ(save.RawText(), ReadText(FilePath()));
    EXPECT_NE(save.RawText(), handWritten);
}

TEST_F(SaveFileTest, ReloadPicksUpEditsMadeOnDisk) {
    engine::SaveFile save(FilePath());
    save.Save("General", 1);
    WriteText(FilePath(), R"({"Spells_key": {"value": 9}})");
    // The object still answers from memory; the edit on disk goes unnoticed until Reload.
    EXPECT_TRUE(save.KeyExists("General"));

    save.Reload();

    // Reload replaces the content rather than merging it, so the key that is no longer on disk
    // disappears.
    EXPECT_FALSE(save.KeyExists("General"));
    EXPECT_EQ(save.Load<int>("Spells_key"), 9);
}

TEST_F(SaveFileTest, AnEntryIsKeptAsideOncePerTextWithoutTouchingTheSave) {
    WriteText(FilePath(),
              R"({"General": {"value": {"CurrentLevel": "x"}}, "Other": {"value": 1}})");
    const std::string before = ReadText(FilePath());
    engine::SaveFile save(FilePath());

    const auto copy = save.KeepEntryAside("General");
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->filename(), "SaveFile.json.General.damaged");
    // The copy holds just the content of "value", without the entry around it.
    EXPECT_EQ(nlohmann::json::parse(ReadText(*copy)),
              nlohmann::json::parse(R"({"CurrentLevel": "x"})"));
    EXPECT_FALSE(save.KeepEntryAside("General").has_value()) << "the same text is kept once";
    // An empty result also covers a key that does not exist, since there is nothing to copy.
    EXPECT_FALSE(save.KeepEntryAside("Missing").has_value());
    EXPECT_EQ(ReadText(FilePath()), before);

    // Another text under the key, in a later run, gets a copy of its own beside the first.
    save.Save("General", 5);
    // A new object stands in for a later run, so the choice of the .1 name has to come from the
    // files already in the folder.
    engine::SaveFile nextRun(FilePath());
    const auto second = nextRun.KeepEntryAside("General");
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->filename(), "SaveFile.json.General.damaged.1");
    // The copy is the JSON text followed by a newline.
    EXPECT_EQ(ReadText(*second), "5\n");
    EXPECT_EQ(nlohmann::json::parse(ReadText(*copy)),
              nlohmann::json::parse(R"({"CurrentLevel": "x"})"));
}

TEST_F(SaveFileTest, AKeyIsNeverAPathInTheCopysName) {
    WriteText(FilePath(), R"({"../up": {"value": 1}})");
    engine::SaveFile save(FilePath());

    const auto copy = save.KeepEntryAside("../up");
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->parent_path(), FilePath().parent_path());
    // Both dots and the slash each become an underscore, so "../up" turns into "___up" and the
    // copy stays beside the save.
    EXPECT_EQ(copy->filename(), "SaveFile.json.___up.damaged");
}

}  // namespace
