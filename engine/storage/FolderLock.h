#pragma once
// Holds a data folder for one run: an exclusive flock on "<folder>/brimholds.lock", kept until
// the lock object goes or the process ends (a crash releases it too). Any other holder, in this
// process or another, is refused without the folder being changed.

#include "engine/storage/SaveError.h"

#include <filesystem>
#include <string_view>

namespace engine {

// Another holder has the folder.
class FolderInUseError : public SaveError {
public:
    using SaveError::SaveError;
};

class FolderLock {
public:
    static constexpr std::string_view kFileName = "brimholds.lock";

    // Throws FolderInUseError naming the folder (and the holder's process when it is known), or
    // SaveError when the lock file cannot be opened.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }

private:
    void Release() noexcept;

    std::filesystem::path _folder;
    int _fd = -1;
};

}  // namespace engine
