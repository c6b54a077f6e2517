/*
 * Gives storage tests a private folder and exact byte access to the files in it. The folder is
 * created with the TempFolder object and removed with it, so stores that use it should be declared
 * later.
 */
#pragma once
// A fresh folder under the system temp folder for one test, removed with its content afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

class TempFolder {
public:
    TempFolder() : _path(UniquePath()) { std::filesystem::create_directories(_path); }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    // A copy would remove the folder while the other object still used it; this also rules out
    // moving.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const {
        return _path / name;
    }

private:
    static std::filesystem::path UniquePath() {
        // Null when no test is running, so a TempFolder must be made inside a test or its fixture.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        // Parameterized test names contain slashes, which would otherwise create nested folders.
        std::ranges::replace(name, '/', '_');
        // The process id keeps parallel runs apart, but two TempFolders in one test would share a
        // path.
        return std::filesystem::temp_directory_path() /
               ("brimholds-" + name + "-" + std::to_string(::getpid()));
    }

    std::filesystem::path _path;
};

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line reads it.
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
    // A missing file gives an empty string, the same as an empty file; tests that care use
    // exists().
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
