// The settings store: nine keys with typed values, defaults on a first start, and the record
// written to the save file before every setting call returns.

#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "game/GameSettings.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"
#include "game/Saves/SaveFolder.h"
#include "game/Saves/SaveKeyFinder.h"
#include "game/Saves/SaveKeyRemover.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utility/InvalidCastError.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace {

using nlohmann::json;
using saves_testing::SaveFolder;
using Vesk::GameSettings;
using Vesk::SettingValue;
using Vesk::Brimholds::Saves::Repositories::GameSettingsSaveRepository;

// Each Open() builds a new store and repository over the one save folder. A second Open() within a
// test therefore acts as a restart: it knows only what has reached the file.
class GameSettingsTest : public ::testing::Test {
protected:
    // The store over the folder's save file as it is now.
    [[nodiscard]] std::unique_ptr<GameSettings> Open() {
        return std::make_unique<GameSettings>(std::make_shared<GameSettingsSaveRepository>(
            folder.Open(),
            std::make_shared<Vesk::SaveKeyRemover>(std::make_shared<Vesk::SaveKeyFinder>())));
    }
    // Reads from the disk and not from a store, so a check on it proves that the value was written
    // and not just held in memory.
    [[nodiscard]] json Stored() const { return folder.OnDisk()["GameSettingsValues"]["value"]; }

    SaveFolder folder;
};

// The changed value must have the same type as the initial one, or SetParam throws, and must lie
// within the key's range, or a different value is kept. For example, -3 is within the -19 to 40 of
// DifficultyModifier.
struct Option {
    std::string key;
    SettingValue initial;
    SettingValue changed;
};

class SettingKeyTest : public GameSettingsTest, public ::testing::WithParamInterface<Option> {};

TEST_P(SettingKeyTest, StartsAtItsDefaultAndIsSavedOnChange) {
    const Option& option = GetParam();
    auto settings = Open();
    EXPECT_EQ(settings->TryGetParam(option.key), option.initial);
    // Opening the store and reading a default must not create the save file; only the setting call
    // below does.
    EXPECT_FALSE(folder.FileExists());

    settings->SetParam(option.key, option.changed);

    EXPECT_EQ(settings->TryGetParam(option.key), option.changed);
    const json stored = Stored();
    // The visit unpacks the held bool, int or float, so the JSON is compared with a value of that
    // type and not with the variant. The changed volumes, 0.5 and 0.25, are exact in binary, so
    // plain equality is enough.
    std::visit([&](auto value) { EXPECT_EQ(stored[option.key], json(value)); }, option.changed);
    EXPECT_EQ(stored["CurrentVersion"], 1);
    // A new store reads the file again, which covers the way back from the disk as well.
    EXPECT_EQ(Open()->TryGetParam(option.key), option.changed);
}

// The key doubles as the test's name. GoogleTest requires such names to be unique and made of
// letters, digits and underscores, so a key with other characters would need converting here.
INSTANTIATE_TEST_SUITE_P(
    NineKeys, SettingKeyTest,
    ::testing::Values(Option{"OnSounds", true, false}, Option{"OnMusic", true, false},
                      Option{"OnVibration", true, false}, Option{"Tutorial", true, false},
                      Option{"OnHealthbars", true, false}, Option{"OnDamageText", true, false},
                      Option{"DifficultyModifier", 0, -3}, Option{"SoundVolume", 1.0f, 0.5f},
                      Option{"MusicVolume", 1.0f, 0.25f}),
    [](const ::testing::TestParamInfo<Option>& info) { return info.param.key; });

TEST_F(GameSettingsTest, NumbersAreKeptInTheirRangesWithAWarning) {
    struct Setting {
        std::string_view key;
        SettingValue given;
        SettingValue kept;
    };
    // NaN compares false with both bounds, so a plain clamp would let it through. It has to end up
    // at 1.0, the same value that infinity is brought down to.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const Setting& setting : {
             Setting{GameSettings::kDifficultyModifier, 2147483647, 40},
             Setting{GameSettings::kDifficultyModifier, -1000, -19},
             Setting{GameSettings::kSoundVolume, 1.5f, 1.0f},
             Setting{GameSettings::kSoundVolume, -0.5f, 0.0f},
             Setting{GameSettings::kMusicVolume, nan, 1.0f},
             Setting{GameSettings::kMusicVolume, inf, 1.0f},
         }) {
        // The save file is shared by all passes, so from the second pass on the store starts from
        // the record that the pass before it wrote.
        auto settings = Open();
        // Must exist before the setting call to catch its warning. A new one on each pass keeps
        // the two cases of a key apart.
        engine::LogCapture log;
        settings->SetParam(setting.key, setting.given);

        EXPECT_EQ(settings->TryGetParam(setting.key), setting.kept) << setting.key;
        std::visit([&](auto kept) { EXPECT_EQ(Stored()[std::string(setting.key)], json(kept)); },
                   setting.kept);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, setting.key)) << setting.key;
    }
}

TEST_F(GameSettingsTest, KeysAreComparedExactly) {
    auto settings = Open();
    // Covers wrong case, a missing last letter, a leading space and the empty key: nothing is
    // folded, trimmed or matched by prefix. An unknown key reads as no value and does not throw.
    for (const std::string key : {"onsounds", "ONSOUNDS", "SoundVolum", " OnSounds", ""}) {
        EXPECT_EQ(settings->TryGetParam(key), std::nullopt) << key;
    }
    // A new key changes this count, the record size of ten in the next test and the parameter list
    // above.
    ASSERT_EQ(GameSettings::kKeys.size(), 9u);
    for (const std::string_view key : GameSettings::kKeys) {
        EXPECT_TRUE(settings->TryGetParam(key).has_value()) << key;
    }
}

TEST_F(GameSettingsTest, AnUnknownKeyChangesNothingButStillSavesTheRecord) {
    // The record given is partial: it has no version and only two of the nine settings. The save
    // has to complete it while keeping those two.
    folder.Open(
        SaveFolder::OneEntry("GameSettingsValues", R"({"OnMusic": false, "SoundVolume": 0.3})"));
    auto settings = Open();

    settings->SetParam("SoundVolum", 0.9f);

    const json stored = Stored();
    EXPECT_EQ(stored["CurrentVersion"], 1);
    EXPECT_EQ(stored["OnMusic"], false);
    EXPECT_FLOAT_EQ(stored["SoundVolume"].get<float>(), 0.3f);
    // Nine settings and CurrentVersion make ten, so the misspelled key was not added to the
    // record.
    EXPECT_EQ(stored.size(), 10u);
}

TEST_F(GameSettingsTest, AValueOfTheWrongTypeFailsAndWritesNothing) {
    folder.Open(SaveFolder::OneEntry("GameSettingsValues", R"({"CurrentVersion": 1})"));
    const std::string before = folder.Text();
    auto settings = Open();
    // Numbers are not converted, even where nothing would be lost: the int 1 is refused for a
    // float volume and for a bool switch, and 2.0f for an int.
    const std::vector<std::pair<std::string, SettingValue>> cases{{"OnMusic", 1},
                                                                  {"SoundVolume", 1},
                                                                  {"DifficultyModifier", 2.0f},
                                                                  {"OnSounds", 0.0f},
                                                                  {"MusicVolume", true}};
    for (const auto& [key, value] : cases) {
        // Read before the call, to show that the type is checked before the held value is touched.
        const std::optional<SettingValue> held = settings->TryGetParam(key);
        EXPECT_THROW(settings->SetParam(key, value), Vesk::Utility::InvalidCastError) << key;
        EXPECT_EQ(settings->TryGetParam(key), held) << key;
    }
    // The record on disk has only its version, so a save would have added the settings and changed
    // the text. Equal text therefore means that nothing was written, either on opening or by the
    // failed calls.
    EXPECT_EQ(folder.Text(), before);
}

TEST_F(GameSettingsTest, TheWrongTypeIsNamedInTheError) {
    auto settings = Open();
    // Caught by hand because the message itself is checked. The ADD_FAILURE line is reached only
    // if nothing is thrown.
    try {
        settings->SetParam("SoundVolume", 1);
        ADD_FAILURE() << "no error";
    } catch (const Vesk::Utility::InvalidCastError& error) {
        EXPECT_STREQ(error.what(), R"(Setting "SoundVolume" takes a float, not an int)");
    }
}

TEST_F(GameSettingsTest, AStoredRecordIsLoadedAtConstruction) {
    folder.Open(SaveFolder::OneEntry(
        "GameSettingsValues",
        R"({"CurrentVersion": 1, "OnVibration": false, "DifficultyModifier": -7, "MusicVolume": 0.1})"));
    auto settings = Open();
    EXPECT_EQ(settings->TryGetParam("OnVibration"), SettingValue{false});
    EXPECT_EQ(settings->TryGetParam("DifficultyModifier"), SettingValue{-7});
    EXPECT_EQ(settings->TryGetParam("MusicVolume"), SettingValue{0.1f});
    // OnSounds is missing from the stored record, so it takes its default while the keys beside it
    // are loaded.
    EXPECT_EQ(settings->TryGetParam("OnSounds"), SettingValue{true});
}

// A value of the wrong type in the record does not stop the store from opening. The next save then
// replaces the bad value on disk: "loud" becomes true, although only OnMusic was set.
TEST_F(GameSettingsTest, AnUnreadableRecordStartsFromTheDefaults) {
    folder.Open(SaveFolder::OneEntry("GameSettingsValues", R"({"OnSounds": "loud"})"));
    auto settings = Open();
    EXPECT_EQ(settings->TryGetParam("OnSounds"), SettingValue{true});
    settings->SetParam("OnMusic", false);
    EXPECT_EQ(Stored()["OnSounds"], true);
    EXPECT_EQ(Stored()["OnMusic"], false);
}

TEST_F(GameSettingsTest, AMissingRepositoryIsNamed) {
    try {
        GameSettings settings(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const Vesk::Utility::ArgumentNullError& error) {
        // The error carries the constructor's parameter name, so renaming that parameter has to be
        // matched here.
        EXPECT_EQ(error.ParamName(), "gameSettingsSaveRepository");
    }
}

}  // namespace
