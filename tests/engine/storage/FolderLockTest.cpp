/*
 * Checks that a FolderLock keeps a folder to one holder for as long as the lock object lives. Both
 * holders are in the same process here, so a lock that shut out only other processes would not
 * pass.
 */
#include "engine/storage/FolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/storage/TempFolder.h"

namespace {

using testing_support::TempFolder;

TEST(FolderLockTest, ASecondHolderIsRefusedNamingTheFolderAndTheHolder) {
    TempFolder folder;
    const engine::FolderLock first(folder.Path());

    try {
        const engine::FolderLock second(folder.Path());
        FAIL() << "the folder was locked twice";
    } catch (const engine::FolderInUseError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("another copy of the game"), std::string::npos) << message;
        EXPECT_NE(message.find(folder.Path().string()), std::string::npos) << message;
        // The first holder is this very process, so its own id is the one the message must give.
        EXPECT_NE(message.find("process " + std::to_string(::getpid())), std::string::npos)
            << message;
    }
}

TEST(FolderLockTest, TheFolderIsFreeAgainOnceTheHolderHasGone) {
    TempFolder folder;
    { const engine::FolderLock first(folder.Path()); }
    // The lock made inside the macro ends with that statement, which leaves the folder free for
    // the next one.
    EXPECT_NO_THROW(engine::FolderLock second(folder.Path()));

    engine::FolderLock moved(folder.Path());
    engine::FolderLock holder = std::move(moved);
    EXPECT_THROW(engine::FolderLock(folder.Path()), engine::FolderInUseError)
        << "a moved lock still holds the folder";
}

TEST(FolderLockTest, AFolderThatCannotHoldALockFileIsASaveError) {
    TempFolder folder;
    // Locking does not create the folder; it must exist beforehand.
    EXPECT_THROW(engine::FolderLock(folder / "missing"), engine::SaveError);
}

}  // namespace
