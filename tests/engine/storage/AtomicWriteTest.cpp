#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/storage/TempFolder.h"

namespace {

using testing_support::ReadText;
using testing_support::TempFolder;

struct WriteInterrupted : std::runtime_error {
    WriteInterrupted() : std::runtime_error("write interrupted") {}
};

// Writes the first half of the bytes, then fails the way the test asks.
engine::AtomicFile::ByteWriter HalfThen(std::function<void()> interrupt) {
    return [interrupt](int fd, std::string_view bytes) {
        engine::AtomicFile::WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        interrupt();
    };
}

class AtomicWriteTest : public ::testing::Test {
protected:
    [[nodiscard]] std::filesystem::path FilePath() const { return _folder / "SaveFile.json"; }

    // Leaves a complete file holding {"Level": {"value": 1}} and returns its text.
    std::string WriteFirstVersion() {
        engine::SaveFile(FilePath()).Save("Level", 1);
        return ReadText(FilePath());
    }

    TempFolder _folder;
};

TEST_F(AtomicWriteTest, AFailedWriteLeavesTheLastCompleteFileAndState) {
    const std::string complete = WriteFirstVersion();
    engine::SaveFile save(FilePath(), HalfThen([] { throw WriteInterrupted(); }));

    EXPECT_THROW(save.Save("Level", 2), WriteInterrupted);
    EXPECT_THROW(save.DeleteKey("Level"), WriteInterrupted);

    EXPECT_EQ(ReadText(FilePath()), complete);
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile(FilePath()).TempPath()));
    EXPECT_EQ(save.Load<int>("Level"), 1);
    EXPECT_EQ(save.RawText(), complete);
}

// Death tests fork; their suite name lets gtest run them before any other test starts threads.
using AtomicWriteDeathTest = AtomicWriteTest;

TEST_F(AtomicWriteDeathTest, ACrashMidWriteLeavesTheLastCompleteFile) {
    const std::string complete = WriteFirstVersion();

    EXPECT_EXIT(
        {
            engine::SaveFile save(FilePath(), HalfThen([] { std::_Exit(3); }));
            save.Save("Level", 2);
        },
        ::testing::ExitedWithCode(3), "");

    // The half-written temp file is all the crash left; the save itself is intact.
    const std::filesystem::path temp = engine::AtomicFile(FilePath()).TempPath();
    ASSERT_TRUE(std::filesystem::exists(temp));
    EXPECT_LT(ReadText(temp).size(), complete.size());
    EXPECT_EQ(ReadText(FilePath()), complete);

    engine::SaveFile after(FilePath());
    EXPECT_EQ(after.Load<int>("Level"), 1);
    after.Save("Level", 3);
    EXPECT_EQ(engine::SaveFile(FilePath()).Load<int>("Level"), 3);
}

TEST_F(AtomicWriteTest, PrefsSaveThatFailsKeepsTheFileAndTheUnsavedValues) {
    const std::filesystem::path path = _folder / "Prefs.json";
    {
        engine::Prefs prefs(path);
        prefs.SetInt("LastDailyCount", 1);
        prefs.Save();
    }
    const std::string complete = ReadText(path);

    engine::Prefs prefs(path, HalfThen([] { throw WriteInterrupted(); }));
    prefs.SetInt("LastDailyCount", 2);
    EXPECT_THROW(prefs.Save(), WriteInterrupted);

    EXPECT_EQ(ReadText(path), complete);
    EXPECT_EQ(prefs.GetInt("LastDailyCount"), 2);
}

TEST_F(AtomicWriteTest, SystemErrorsBecomeSaveErrorsNamingTheFile) {
    const std::string complete = WriteFirstVersion();
    engine::SaveFile save(FilePath(), [](int, std::string_view) {
        throw std::system_error(ENOSPC, std::generic_category(), "write");
    });

    try {
        save.Save("Level", 2);
        FAIL() << "expected a SaveError";
    } catch (const engine::SaveError& error) {
        EXPECT_NE(std::string(error.what()).find(FilePath().filename().string()), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(ReadText(FilePath()), complete);
}

}  // namespace
