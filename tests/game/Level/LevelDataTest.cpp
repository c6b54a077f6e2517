// The level store in the save file: 1 until something is saved, the saved value across runs, and
// a stored value that is no integer reported without touching the file.

#include "game/Data/LevelData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage/SaveError.h"
#include "game/Saves/SaveFolder.h"
#include "game/Utility/ArgumentNullError.h"

namespace {

using Vesk::Brimholds::Data::LevelData;

std::shared_ptr<engine::SaveFile> Open(const saves_testing::SaveFolder& folder) {
    return std::make_shared<engine::SaveFile>(folder.SavePath());
}

TEST(LevelDataTest, ReadsOneUntilSavedThenTheSavedValueInALaterRun) {
    saves_testing::SaveFolder folder;
    EXPECT_EQ(LevelData(Open(folder)).Load(), 1);

    LevelData(Open(folder)).Save(12);

    EXPECT_EQ(LevelData(Open(folder)).Load(), 12);
    EXPECT_EQ(folder.OnDisk()["CurrentLevelSave"]["value"], 12);
}

TEST(LevelDataTest, AValueThatIsNoIntegerIsReportedAndKept) {
    saves_testing::SaveFolder folder;
    folder.Open(saves_testing::SaveFolder::OneEntry("CurrentLevelSave", R"("twelve")"));
    const std::string before = folder.Text();

    try {
        (void)LevelData(Open(folder)).Load();
        ADD_FAILURE() << "no error";
    } catch (const engine::SaveError& error) {
        EXPECT_NE(std::string(error.what()).find("CurrentLevelSave"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(folder.Text(), before);
}

TEST(LevelDataTest, NeedsASaveFile) {
    EXPECT_THROW(LevelData(nullptr), Vesk::Utility::ArgumentNullError);
}

}  // namespace
