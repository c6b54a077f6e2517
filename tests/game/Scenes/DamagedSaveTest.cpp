// Damaged, hostile and newer save files met by a real start of the game: for each, the file
// before, what the run does, and the file after. A start never crashes or freezes; it names the
// file or the record at fault, keeps every field it can read, keeps the damaged text aside before
// writing over it, saturates amounts, and leaves a newer file byte for byte as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/TempFolder.h"
#include "engine/testing/HeadlessApp.h"
#include "game/Data/PlayerSave.h"
#include "game/GameSettings.h"
#include "game/Scenes/GameSession.h"

namespace {

using nlohmann::json;
using Vesk::GameSettings;
using Vesk::Brimholds::Data::PlayerSave;
using Play = std::function<void(PlayerSave&, GameSettings&)>;

// One row of the table. The default initializers let a row name just the fields it needs. A
// refused row is checked for an unchanged file and no copies, so its after and keptAside would go
// unread; logged is checked for both kinds.
struct DamagedSave {
    std::string name;
    std::string before;
    // What the run does once the profile has loaded; nothing for a bare start.
    Play play{};
    // JSON pointers into the file after the run, and what they hold.
    std::vector<std::pair<std::string, json>> after{};
    // Files kept beside the save ("SaveFile.json" + suffix), and their text.
    std::vector<std::pair<std::string, std::string>> keptAside{};
    // A warning or error that names the file or the record.
    std::string logged{};
    // The start is refused and the file is left byte for byte as it was.
    bool refused = false;
};

// GoogleTest finds this function through the namespace of DamagedSave and prints the name. Without
// it a failure would print the object's raw bytes.
void PrintTo(const DamagedSave& save, std::ostream* out) {
    *out << save.name;
}

// Records as a played game stores them, which a case then damages.
json PlayedFile() {
    // The text is parsed anew on each call, so a caller can edit its copy without touching another
    // case. Level 7 differs from the 0 that a lost file starts with, which lets a case tell a kept
    // record from a reset one.
    return json::parse(R"({
        "General": {"value": {"CurrentVersion": 1, "CurrentLevel": 7, "Seed": 3,
                              "Units": [{"x": 0, "y": 2}, {"x": 2, "y": 1}]}},
        "ResourceControllerKey": {"value": {"CurrentVersion": 2,
            "Resources": {"Rubin": 10, "Gold": 20, "Blue": 1, "Green": 2, "Purple": 3,
                          "Yellow": 4, "Emerald": 5},
            "LastAddedValue": {"Rubin": [10], "Gold": [5, 15], "Blue": [], "Green": [],
                               "Purple": [], "Yellow": [], "Emerald": []}}},
        "SpellBuyCount": {"value": {"CurrentVersion": 1, "BuyCount": 2}},
        "Spells_key": {"value": {"CurrentVersion": 1,
                                 "Skills": [{"ID": "1", "IsOpen": true, "Level": 2}]}},
        "TowerUpgrade": {"value": {"Upgrades": {"MaxHealth": 3, "HealthRegeneration": 1},
                                   "TowerUpgradeCount": 4, "CurrentVersion": 0}},
        "GameSettingsValues": {"value": {"CurrentVersion": 1, "OnSounds": true,
            "OnMusic": false, "OnVibration": true, "Tutorial": true, "OnHealthbars": true,
            "OnDamageText": true, "DifficultyModifier": 2, "SoundVolume": 0.5,
            "MusicVolume": 0.25}}
    })");
}

// The played file with values replaced at pointers, as text.
std::string Played(const std::vector<std::pair<std::string, json>>& edits) {
    // Edits are applied in order to a fresh copy. Indexing by pointer creates a missing object
    // field instead of failing, so a misspelt pointer would add a field and leave the intended one
    // undamaged.
    json file = PlayedFile();
    for (const auto& [pointer, value] : edits) {
        file[json::json_pointer(pointer)] = value;
    }
    return file.dump(2);
}

std::string PlayedWith(const std::string& pointer, const json& value) {
    // The value is stored as JSON of its own type: "broken" becomes a JSON string, not parsed
    // text. Use PlayedWithText for arrays and objects written out as text.
    return Played({{pointer, value}});
}

std::string PlayedWithText(const std::string& pointer, const std::string& valueText) {
    // Parsing first makes the text an array, object or number; handed on as a string, it would be
    // stored in quotes.
    return PlayedWith(pointer, json::parse(valueText));
}

// One record of the played file with a field replaced, as the copy kept aside holds it.
std::string RecordWith(const std::string& key, const std::string& field, const json& value) {
    // The field pointer starts at the record itself, not at the file: "/Units/1" here is
    // "/General/value/Units/1" in Played. The result lacks the surrounding "value" object, because
    // a copy of one record holds only the record's content.
    json record = PlayedFile()[key]["value"];
    record[json::json_pointer(field)] = value;
    return record.dump();
}

std::string Nested(std::size_t depth) {
    // A depth of 3 gives "[[[]]]". The brackets balance, so depth is the only thing wrong with the
    // text.
    return std::string(depth, '[') + std::string(depth, ']');
}

// A change every run may make; it writes the settings record back.
void ChangeASetting(PlayerSave&, GameSettings& settings) {
    // The played file stores true for this setting, so false is a real change there.
    settings.SetParam(GameSettings::kOnVibration, false);
}

// What a won battle does to the level.
void WinABattle(PlayerSave& profile, GameSettings&) {
    // The addition needs the loaded level to be below the largest int. A stored 2147483647 is
    // capped to 2147483646 on load, so adding one still fits, and the level written back is
    // expected to be 2147483646 again.
    profile.SetCurrentLevel(profile.GetCurrentLevel() + 1);
}

// Damage to the whole file puts its full text in ".damaged" and the records start afresh; damage
// inside one record puts that record alone in ".<key>.damaged" and the others stay. Amounts move
// to the nearest limit: Gold 2147483648 becomes 2147483647 and Blue -5 becomes 0. A sound volume
// of 1e39 exceeds a float's range and becomes 1.0, and a music volume of -2 becomes 0.0. Each name
// also serves as a test name, so it must be unique and made of letters, digits or underscores.
const std::vector<DamagedSave> kDamagedSaves{
    {.name = "NestedTooDeep",
     .before = R"({"J": )" + Nested(100000) + "}",
     .after = {{"/General/value/CurrentLevel", 0}, {"/SpellBuyCount/value/BuyCount", 0}},
     .keptAside = {{".damaged", R"({"J": )" + Nested(100000) + "}"}},
     .logged = "SaveFile.json: damaged file (nested deeper than 64 levels)"},
    {.name = "NumberBeyondDouble",
     .before = R"({"General": {"value": {"CurrentVersion": 1, "CurrentLevel": 1e400}}})",
     .after = {{"/General/value/CurrentLevel", 0}},
     .keptAside = {{".damaged",
                    R"({"General": {"value": {"CurrentVersion": 1, "CurrentLevel": 1e400}}})"}},
     .logged = "SaveFile.json: damaged file (number overflow parsing '1e400')"},
    {.name = "UnitEntryWithoutLevel",
     .before = PlayedWithText("/General/value/Units/1", R"({"x": 1})"),
     .after = {{"/General/value/CurrentLevel", 7},
               {"/General/value/Seed", 3},
               {"/General/value/Units", json::parse(R"([{"x": 0, "y": 2}])")}},
     .keptAside = {{".General.damaged", RecordWith("General", "/Units/1", json{{"x", 1}})}},
     .logged = R"(General.Units[1] lacks "x" or "y"; dropped)"},
    {.name = "BadGoldHistoryEntry",
     .before = PlayedWithText("/ResourceControllerKey/value/LastAddedValue/Gold", R"([5, "x", 7])"),
     .after = {{"/ResourceControllerKey/value/Resources",
                PlayedFile()["ResourceControllerKey"]["value"]["Resources"]},
               {"/ResourceControllerKey/value/LastAddedValue/Gold", json::parse("[5, 7]")}},
     .keptAside = {{".ResourceControllerKey.damaged",
                    RecordWith("ResourceControllerKey", "/LastAddedValue/Gold",
                               json::parse(R"([5, "x", 7])"))}},
     .logged = R"(ResourceControllerKey.LastAddedValue.Gold[1] holds "x", not a whole number)"},
    {.name = "AmountsOutOfRangeSaturate",
     .before = PlayedWithText("/ResourceControllerKey/value/Resources",
                              R"({"Rubin": 10, "Gold": 2147483648, "Blue": -5, "Green": 1e12,
                                  "Purple": 3, "Yellow": 4, "Emerald": 5})"),
     .after = {{"/ResourceControllerKey/value/Resources",
                json::parse(R"({"Rubin": 10, "Gold": 2147483647, "Blue": 0, "Green": 2147483647,
                                "Purple": 3, "Yellow": 4, "Emerald": 5})")}},
     .keptAside = {{".ResourceControllerKey.damaged",
                    RecordWith("ResourceControllerKey", "/Resources",
                               json::parse(R"({"Rubin": 10, "Gold": 2147483648, "Blue": -5,
                                               "Green": 1e12, "Purple": 3, "Yellow": 4,
                                               "Emerald": 5})"))}},
     .logged = "ResourceControllerKey.Resources.Gold is 2147483648 in the save file, above "
               "2147483647; using 2147483647"},
    // The unreadable settings record would be cut from the file if anything wrote before the
    // newer record is met.
    {.name = "NewerGeneralWithAnUnreadableSetting",
     .before = Played({{"/General/value/CurrentVersion", 2}, {"/GameSettingsValues/value", "no"}}),
     .logged = R"(save key "General" is at version 2, newer than this build's 1)",
     .refused = true},
    {.name = "NewerSettings",
     .before =
         PlayedWithText("/GameSettingsValues/value", R"({"CurrentVersion": 2, "OnMusic": "no"})"),
     .logged = R"(save key "GameSettingsValues" is at version 2, newer than this build's 1)",
     .refused = true},
    {.name = "TopLevelWinDoesNotOverflow",
     .before = PlayedWith("/General/value/CurrentLevel", 2147483647),
     .play = WinABattle,
     .after = {{"/General/value/CurrentLevel", 2147483646}},
     .keptAside = {{".General.damaged", RecordWith("General", "/CurrentLevel", 2147483647)}},
     .logged = "General.CurrentLevel is 2147483647 in the save file, above 2147483646"},
    {.name = "DifficultyStepBeyondItsCeiling",
     .before = PlayedWith("/GameSettingsValues/value/DifficultyModifier", 2147483647),
     .play = ChangeASetting,
     .after = {{"/GameSettingsValues/value/DifficultyModifier", 40},
               {"/GameSettingsValues/value/OnMusic", false}},
     .keptAside = {{".GameSettingsValues.damaged",
                    RecordWith("GameSettingsValues", "/DifficultyModifier", 2147483647)}},
     .logged = "GameSettingsValues.DifficultyModifier is 2147483647 in the save file, above 40"},
    {.name = "VolumesBeyondAFloatOrTheirRange",
     .before = PlayedWithText("/GameSettingsValues/value",
                              R"({"CurrentVersion": 1, "OnMusic": false, "SoundVolume": 1e39,
                                  "MusicVolume": -2})"),
     .play = ChangeASetting,
     .after = {{"/GameSettingsValues/value/SoundVolume", 1.0},
               {"/GameSettingsValues/value/MusicVolume", 0.0},
               {"/GameSettingsValues/value/OnMusic", false}},
     .keptAside = {{".GameSettingsValues.damaged",
                    R"({"CurrentVersion": 1, "OnMusic": false, "SoundVolume": 1e39,
                        "MusicVolume": -2})"}},
     .logged = "GameSettingsValues.SoundVolume holds 1e+39, beyond a float"},
    {.name = "RecordThatIsNoObject",
     .before = PlayedWith("/TowerUpgrade/value", "broken"),
     .after = {{"/TowerUpgrade/value/TowerUpgradeCount", 1}, {"/General/value/CurrentLevel", 7}},
     .keptAside = {{".TowerUpgrade.damaged", R"("broken")"}},
     .logged = R"(TowerUpgrade holds "broken", not an object)"},
    {.name = "SkillWithoutId",
     .before = PlayedWithText("/Spells_key/value/Skills",
                              R"([{"ID": "1", "IsOpen": true, "Level": 2},
                                  {"IsOpen": true, "Level": 3}])"),
     .after = {{"/Spells_key/value/Skills",
                json::parse(R"([{"ID": "1", "IsOpen": true, "Level": 2}])")}},
     .keptAside = {{".Spells_key.damaged",
                    RecordWith("Spells_key", "/Skills/1", json{{"IsOpen", true}, {"Level", 3}})}},
     .logged = R"(Spells_key.Skills[1] has no text "ID"; dropped)"},
    {.name = "UnversionedSettingsThatAreNoRecord",
     .before = PlayedWith("/GameSettingsValues/value", 5),
     .after = {{"/General/value/CurrentLevel", 7}},
     .keptAside = {{".GameSettingsValues.damaged", "5"}},
     .logged = R"(Save key "GameSettingsValues": the version 0 layout is not there)"},
};

// The text of a kept copy equals the expected text: as JSON when the expectation is a
// document the game could read, else byte for byte.
void ExpectSameText(const std::string& actual, const std::string& expected) {
    try {
        // Comparing values ignores spacing and key order, which matters because some expected
        // records are laid out over several lines. The parser throws for text it rejects, such as
        // the 100000 nested brackets or 1e400, and the comparison then falls to the handler.
        EXPECT_EQ(engine::ParseJsonText(actual), engine::ParseJsonText(expected));
    } catch (const engine::JsonTextError&) {
        // Reached when either text fails to parse. If just the copy is broken, the byte comparison
        // still reports the difference.
        EXPECT_EQ(actual, expected);
    }
}

// Each case gets its own folder and log capture. Both outlive the session started in Run, so the
// test can read the files and messages after the game has shut down.
class DamagedSaveTest : public ::testing::TestWithParam<DamagedSave> {
protected:
    [[nodiscard]] std::filesystem::path SavePath() const { return _folder / "SaveFile.json"; }

    // One start of the game over the folder; the session's end writes what is pending.
    void Run(const Play& play) {
        // Locals are destroyed in reverse order, so the session ends first, while the app, its
        // runtime and the resources still exist. Its last writes are therefore on disk when Run
        // returns, and a caller may read the file at once. An exception from a refused start
        // passes through to the caller.
        engine::HeadlessApp app;
        engine::Runtime& runtime = app.GetRuntime();
        const engine::Resources resources;
        runtime.Local<engine::AudioSystem>().LoadAssets(resources);
        Vesk::Scenes::GameSession session(runtime, resources, _folder.Path());
        // Both objects are resolved even for a bare start, so the profile and the settings are
        // requested in every case and not only in those with a play step.
        auto& profile = session.Project().Resolve<PlayerSave>();
        auto& settings = session.Project().Resolve<GameSettings>();
        // Calling an empty std::function throws, so a row without a play step has to be skipped
        // here.
        if (play) {
            play(profile, settings);
        }
    }

    // The search goes by ".damaged" anywhere in the name, which covers copies of the whole file as
    // well as of single records. Directory order is unspecified, so sort the list before comparing
    // it with an expected one.
    [[nodiscard]] std::vector<std::string> CopiesBeside() const {
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".damaged") != std::string::npos) {
                copies.push_back(name);
            }
        }
        return copies;
    }

    testing_support::TempFolder _folder;
    engine::LogCapture _log;
};

TEST_P(DamagedSaveTest, StartsKeepingWhatCanBeReadAndTheRestAside) {
    const DamagedSave& save = GetParam();
    // The damaged text must be in place before Run, since the file is read during the start.
    testing_support::WriteText(SavePath(), save.before);

    if (save.refused) {
        try {
            Run(save.play);
            // Reached only if Run returns normally. An exception of another type is not caught
            // here and fails the test through GoogleTest.
            FAIL() << "the game started over a newer file";
        } catch (const std::out_of_range& error) {
            EXPECT_TRUE(std::string(error.what())
                            .starts_with("The current save version exceeds the data structure "
                                         "version"))
                << error.what();
        }
        // Bytes are compared instead of JSON values, because even a rewrite with equal content
        // would break the promise to leave a newer file alone. In the case with an unreadable
        // setting this also shows that no repair was written before the newer record was met.
        EXPECT_EQ(testing_support::ReadText(SavePath()), save.before);
        EXPECT_TRUE(CopiesBeside().empty());
    } else {
        ASSERT_NO_THROW(Run(save.play));
        // The game's own parser reads the result, so the rewritten file must also pass the limits
        // that rejected some of the damaged ones.
        const json after = engine::ParseJsonText(testing_support::ReadText(SavePath()));
        for (const auto& [pointer, value] : save.after) {
            const json::json_pointer at(pointer);
            // The document is const, so indexing cannot add a missing field; checking first ends
            // the case with the pointer's name.
            ASSERT_TRUE(after.contains(at)) << pointer;
            // JSON numbers compare by value, so a volume written as 1 would still equal the
            // expected 1.0.
            EXPECT_EQ(after[at], value) << pointer;
        }
        // Only the listed copies are checked; an additional one would not fail the case.
        for (const auto& [suffix, text] : save.keptAside) {
            // The suffix follows the full file name, giving for instance
            // SaveFile.json.General.damaged.
            const std::filesystem::path copy = SavePath().string() + suffix;
            ASSERT_TRUE(std::filesystem::exists(copy)) << suffix;
            ExpectSameText(testing_support::ReadText(copy), text);
        }
    }

    // This check runs for refused and accepted starts alike. Info messages are passed over, so
    // mentioning the fault at that level is not enough.
    bool named = false;
    for (const engine::LogEntry& entry : _log.Entries()) {
        named = named || (entry.level != engine::LogLevel::Info &&
                          entry.message.find(save.logged) != std::string::npos);
    }
    EXPECT_TRUE(named) << "no warning or error says: " << save.logged;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSaveTest, ::testing::ValuesIn(kDamagedSaves),
                         [](const ::testing::TestParamInfo<DamagedSave>& info) {
                             // Using the row's name instead of an index keeps a test's name the
                             // same when rows are added or moved.
                             return info.param.name;
                         });

// The first run meets 1e39, warns and uses 1.0; the second must find 1.0 in the file and stay
// silent about it.
TEST(DamagedSaveNextRunTest, RepairedSettingsLoadWhole) {
    // The repaired file is read again by the next start without a repair or a lost setting.
    testing_support::TempFolder folder;
    testing_support::WriteText(folder / "SaveFile.json",
                               PlayedWith("/GameSettingsValues/value/SoundVolume", 1e39));
    for (int run = 0; run < 2; ++run) {
        engine::HeadlessApp app;
        const engine::Resources resources;
        app.GetRuntime().Local<engine::AudioSystem>().LoadAssets(resources);
        // A new capture for each run keeps the first run's warning out of the second run's check.
        // It exists before the session so that it receives the messages of the load.
        engine::LogCapture log;
        Vesk::Scenes::GameSession session(app.GetRuntime(), resources, folder.Path());
        auto& settings = session.Project().Resolve<GameSettings>();
        // The played file has music off, so reading false in both runs shows that repairing the
        // volume did not reset its neighbours.
        EXPECT_EQ(settings.TryGetParam(GameSettings::kOnMusic), Vesk::SettingValue{false});
        EXPECT_EQ(settings.TryGetParam(GameSettings::kSoundVolume), Vesk::SettingValue{1.0f});
        // The played file has damage text on, so the first run makes a real change and the
        // repaired record is written back with it. The session ends with the loop body, before the
        // next run opens the same folder.
        settings.SetParam(GameSettings::kOnDamageText, false);
        // The warning is required in run 0 and forbidden in run 1. If the repair stayed in memory
        // only, the second start would read 1e39 and warn again.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "SoundVolume"), run == 0) << run;
    }
}

}  // namespace
