// A run of the game over its data folder: saves that fail during play, a second copy of the game
// on a folder in use, and a save file from a newer build.

#include "BattleRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/TempFolder.h"
#include "game/Scenes/GameSession.h"

namespace {

using BattleTesting::BattleResult;
using BattleTesting::BattleRun;

constexpr std::uint64_t kSeed = 20261227;

// Every file of the folder and its text.
std::map<std::string, std::string> FolderContent(const std::filesystem::path& folder) {
    // A map sorts by file name, so two snapshots compare equal whatever order the directory
    // iterator visits the files in.
    std::map<std::string, std::string> content;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        content[entry.path().filename().string()] = testing_support::ReadText(entry.path());
    }
    return content;
}

// Reads the level from the file itself, so it can differ from what the running game holds in
// memory. The nested keys must exist, because operator[] on a const json cannot create them.
int LevelOnDisk(const std::filesystem::path& folder) {
    const nlohmann::json file =
        nlohmann::json::parse(testing_support::ReadText(folder / "SaveFile.json"));
    return file["General"]["value"]["CurrentLevel"].get<int>();
}

TEST(FailingSaveTest, PlayGoesOnIntoTheNextBattleAndTheEndOfTheRunWritesWhatWasKept) {
    testing_support::TempFolder folder;
    bool diskFull = false;
    engine::LogCapture log;
    {
        // The run writes its saves through this function. It captures diskFull by reference, so
        // the test can make writes fail and work again in the middle of the run; the flag is
        // declared outside the block because the run still writes while it is being destroyed.
        BattleRun run(kSeed, folder.Path(), [&diskFull](int fd, std::string_view bytes) {
            if (diskFull) {
                throw std::system_error(ENOSPC, std::generic_category(), "write");
            }
            engine::AtomicFile::WriteAll(fd, bytes);
        });
        // The start has already written a complete file at level 0. The later check that the disk
        // still shows 0 relies on this file being there before writes begin to fail.
        ASSERT_EQ(LevelOnDisk(folder.Path()), 0);
        diskFull = true;

        const BattleResult first = run.PlayBattle();
        ASSERT_TRUE(first.ended);
        ASSERT_TRUE(first.won);
        EXPECT_EQ(run.SavedLevel(), 1) << "the level stays in memory";
        EXPECT_EQ(LevelOnDisk(folder.Path()), 0) << "the last complete file stays on disk";
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, R"(Save key "General" could not be written)"));

        // The battle that follows starts and ends although every write still fails.
        const int started = run.BattlesStarted();
        // Playing at level 1 shows that the second battle takes its level from memory, as the file
        // still says 0.
        const BattleResult second = run.PlayBattle();
        EXPECT_TRUE(second.ended);
        EXPECT_EQ(second.level, 1);
        EXPECT_GT(run.BattlesStarted(), started);

        // Writes must work again before the closing brace, since the destruction of the run is
        // what puts the kept level on disk.
        diskFull = false;
    }
    // Checked after the run has gone, so that errors raised while it shuts down are caught as
    // well.
    EXPECT_FALSE(log.Contains("Unobserved task exception"));
    // The second battle's outcome is not asserted: a loss leaves level 1 and a win makes it 2, so
    // the check accepts either.
    EXPECT_GE(LevelOnDisk(folder.Path()), 1) << "the end of the run writes what was kept";
}

// Gives each test a headless app with its audio assets loaded and an empty data folder. _runtime
// refers into _app, so _app has to be declared before it.
class SessionFolderTest : public ::testing::Test {
protected:
    SessionFolderTest() { _runtime.Local<engine::AudioSystem>().LoadAssets(_resources); }

    engine::HeadlessApp _app;
    engine::Runtime& _runtime = _app.GetRuntime();
    engine::Resources _resources;
    testing_support::TempFolder _folder;
};

TEST_F(SessionFolderTest, ASecondGameOnAFolderInUseIsRefusedTouchingNothing) {
    // Stays alive to the end of the test, which keeps the folder in use. It is built before the
    // file below is written, so it never reads that text at its start.
    const Vesk::Scenes::GameSession first(_runtime, _resources, _folder.Path());
    // Something the second copy would repair or write over if it read the file.
    testing_support::WriteText(_folder / "SaveFile.json", R"({"General": {"value": [1, 2]}})");
    const auto before = FolderContent(_folder.Path());

    try {
        // The second game gets an app of its own, so the data folder is what the two have in
        // conflict.
        engine::HeadlessApp secondApp;
        const Vesk::Scenes::GameSession second(secondApp.GetRuntime(), _resources, _folder.Path());
        FAIL() << "two games share the folder";
    } catch (const engine::FolderInUseError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("another copy of the game"), std::string::npos) << message;
        EXPECT_NE(message.find(_folder.Path().string()), std::string::npos) << message;
    }
    EXPECT_EQ(FolderContent(_folder.Path()), before);
}

TEST_F(SessionFolderTest, ANewerSaveFileStopsTheStartAndStaysByteForByte) {
    // The second key holds a string that cannot be read as settings. The start must stop at the
    // version 7 of the first key without repairing or resetting the other one on the way.
    const std::string text =
        R"({"SpellBuyCount": {"value": {"CurrentVersion": 7, "BuyCount": 1}},
            "GameSettingsValues": {"value": "unreadable"}})";
    testing_support::WriteText(_folder / "SaveFile.json", text);

    try {
        const Vesk::Scenes::GameSession session(_runtime, _resources, _folder.Path());
        FAIL() << "the game started over a newer file";
    } catch (const std::out_of_range& error) {
        const std::string message = error.what();
        EXPECT_TRUE(
            message.starts_with("The current save version exceeds the data structure version"))
            << message;
        EXPECT_NE(message.find(R"(save key "SpellBuyCount" is at version 7)"), std::string::npos)
            << message;
    }
    EXPECT_EQ(testing_support::ReadText(_folder / "SaveFile.json"), text);
    // The folder is free for the next start once the refused one has gone.
    testing_support::WriteText(_folder / "SaveFile.json", "{}");
    EXPECT_NO_THROW(Vesk::Scenes::GameSession(_runtime, _resources, _folder.Path()));
}

}  // namespace
