/*
 * Checks that SaveFile and Prefs replace their file whole or leave it as it was. Data goes to a
 * temporary file beside the target, which is then renamed over it. Both classes accept a function
 * that writes the bytes, and the tests use it to fail, crash or start a second save half-way
 * through. Afterwards they compare the text on disk, the temporary files left over and the values
 * still held in memory.
 */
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
#include <vector>

#include "engine/storage/TempFolder.h"

namespace {

using testing_support::ReadText;
using testing_support::TempFolder;

// A type of its own shows that an exception from the writer reaches the caller unchanged, whereas
// a std::system_error is turned into a SaveError.
struct WriteInterrupted : std::runtime_error {
    WriteInterrupted() : std::runtime_error("write interrupted") {}
};

// Writes the first half of the bytes, then fails the way the test asks.
engine::AtomicFile::ByteWriter HalfThen(std::function<void()> interrupt) {
    // interrupt is captured by value because the returned writer outlives this call.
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

// The temp files a write left beside the save file.
std::vector<std::filesystem::path> TempFilesBeside(const std::filesystem::path& file) {
    const engine::AtomicFile atomic(file);
    std::vector<std::filesystem::path> temps;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        // Asking AtomicFile keeps the naming rule for temporary files out of the tests.
        if (atomic.IsTempFile(entry.path())) {
            temps.push_back(entry.path());
        }
    }
    return temps;
}

TEST_F(AtomicWriteTest, AFailedWriteLeavesTheLastCompleteFileAndTheNextWriteCarriesTheChange) {
    const std::string complete = WriteFirstVersion();
    bool failing = true;
    // failing is captured by reference, so clearing it further down repairs the writer of this
    // same SaveFile.
    engine::SaveFile save(FilePath(), [&failing](int fd, std::string_view bytes) {
        engine::AtomicFile::WriteAll(fd, failing ? bytes.substr(0, bytes.size() / 2) : bytes);
        if (failing) {
            throw WriteInterrupted();
        }
    });

    EXPECT_THROW(save.Save("Level", 2), WriteInterrupted);
    // A second failed save shows that changes pile up in memory: the single Flush below has to
    // write both Level and Gold.
    EXPECT_THROW(save.Save("Gold", 7), WriteInterrupted);

    EXPECT_EQ(ReadText(FilePath()), complete);
    EXPECT_TRUE(TempFilesBeside(FilePath()).empty());
    // RawText still gives the last text that was written, while Load already answers from the
    // changed values.
    EXPECT_EQ(save.RawText(), complete);
    EXPECT_TRUE(save.HasUnsavedChanges());
    EXPECT_EQ(save.Load<int>("Level"), 2) << "memory keeps the change";

    failing = false;
    save.Flush();
    EXPECT_FALSE(save.HasUnsavedChanges());
    const engine::SaveFile reopened(FilePath());
    EXPECT_EQ(reopened.Load<int>("Level"), 2);
    EXPECT_EQ(reopened.Load<int>("Gold"), 7);
}

TEST_F(AtomicWriteTest, TwoWritersOfOneFileNeverShareATempFile) {
    // A second writer finishes a whole write while the first is half-way through its own.
    std::string firstText;
    engine::SaveFile second(FilePath());
    engine::SaveFile first(FilePath(), [&](int fd, std::string_view bytes) {
        firstText = bytes;
        engine::AtomicFile::WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        // This save runs to its end, rename included, while the first writer's file is open and
        // half full. With a shared temporary file the two texts would mix or the first rename
        // would find nothing.
        second.Save("Writer", std::string("second"));
        engine::AtomicFile::WriteAll(fd, bytes.substr(bytes.size() / 2));
    });

    first.Save("Writer", std::string("first"));

    EXPECT_EQ(ReadText(FilePath()), firstText) << "the later rename wins whole";
    EXPECT_EQ(engine::SaveFile(FilePath()).Load<std::string>("Writer"), "first");
    EXPECT_TRUE(TempFilesBeside(FilePath()).empty());
}

// Death tests fork; their suite name lets gtest run them before any other test starts threads.
using AtomicWriteDeathTest = AtomicWriteTest;

TEST_F(AtomicWriteDeathTest, ACrashMidWriteLeavesTheLastCompleteFile) {
    const std::string complete = WriteFirstVersion();

    // The statement runs in a child process, and _Exit ends it without unwinding or destructors.
    // That is why the temporary file stays behind here, unlike after an exception.
    EXPECT_EXIT(
        {
            engine::SaveFile save(FilePath(), HalfThen([] { std::_Exit(3); }));
            save.Save("Level", 2);
        },
        ::testing::ExitedWithCode(3), "");

    // The half-written temp file is all the crash left; the save itself is intact.
    const std::vector<std::filesystem::path> temps = TempFilesBeside(FilePath());
    ASSERT_EQ(temps.size(), 1u);
    EXPECT_LT(ReadText(temps.front()).size(), complete.size());
    EXPECT_EQ(ReadText(FilePath()), complete);

    engine::SaveFile after(FilePath());
    EXPECT_EQ(after.Load<int>("Level"), 1);
    // The leftover temporary file must not get in the way of the next save.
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

    // Opened after the block above has closed the first Prefs, so it starts from the saved value
    // 1.
    engine::Prefs prefs(path, HalfThen([] { throw WriteInterrupted(); }));
    prefs.SetInt("LastDailyCount", 2);
    EXPECT_THROW(prefs.Save(), WriteInterrupted);

    EXPECT_EQ(ReadText(path), complete);
    EXPECT_EQ(prefs.GetInt("LastDailyCount"), 2);
}

TEST_F(AtomicWriteTest, SystemErrorsBecomeSaveErrorsNamingTheFile) {
    const std::string complete = WriteFirstVersion();
    engine::SaveFile save(FilePath(), [](int, std::string_view) {
        // Fails as a full disk would, before a single byte is written.
        throw std::system_error(ENOSPC, std::generic_category(), "write");
    });

    try {
        save.Save("Level", 2);
        FAIL() << "expected a SaveError";
    } catch (const engine::SaveError& error) {
        // Only the file name is looked for, so the wording around it may change.
        EXPECT_NE(std::string(error.what()).find(FilePath().filename().string()), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(ReadText(FilePath()), complete);
}

}  // namespace
