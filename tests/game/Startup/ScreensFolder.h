#pragma once
// The folder "screens" beside the running test binary, where screen tests leave their PNGs.

#include <filesystem>

namespace startup_testing {

inline std::filesystem::path ScreensFolder() {
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace startup_testing
