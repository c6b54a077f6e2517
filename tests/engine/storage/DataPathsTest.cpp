/*
 * Checks how DataPaths chooses the data folder and prepares it. FolderFromEnvironment takes a
 * lookup function instead of reading the process environment, so the cases supply their own
 * variables and cannot disturb each other. The constructor takes the chosen folder, creates it if
 * needed and derives the file paths from it. Both steps report failure as a SaveError.
 */
#include "engine/storage/DataPaths.h"

#include "engine/storage/SaveError.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "engine/storage/TempFolder.h"

namespace {

using testing_support::TempFolder;

struct EnvironmentCase {
    std::string description;
    // A variable left out of the map is unset; one mapped to an empty string is set but empty.
    // Both must be passed over.
    std::map<std::string, std::string> variables;
    std::string folder;
};

void PrintTo(const EnvironmentCase& c, std::ostream* out) {
    *out << c.description;
}

class DataPathsEnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(DataPathsEnvironmentTest, PicksTheFolderFromTheFirstUsableVariable) {
    const EnvironmentCase& environment = GetParam();
    // The return type is spelled out so that the lambda yields an optional in both cases: nullopt
    // for an absent name, the stored text otherwise.
    const auto lookup = [&](const std::string& name) -> std::optional<std::string> {
        const auto found = environment.variables.find(name);
        return found == environment.variables.end() ? std::nullopt : std::optional(found->second);
    };

    EXPECT_EQ(engine::DataPaths::FolderFromEnvironment(lookup),
              std::filesystem::path(environment.folder));
}

// The game's own variable is used as it stands, while the other two get a subfolder appended: /xdg
// becomes /xdg/brimholds. The relative rel/xdg is skipped and HOME is used, since such a path
// would depend on the working directory.
INSTANTIATE_TEST_SUITE_P(
    Storage, DataPathsEnvironmentTest,
    ::testing::Values(
        EnvironmentCase{
            "OwnVariableFirst",
            {{"BRIMHOLDS_DATA_DIR", "/data/b"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}},
            "/data/b"},
        EnvironmentCase{"XdgDataHome",
                        {{"BRIMHOLDS_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/h"}},
                        "/xdg/brimholds"},
        EnvironmentCase{"RelativeXdgIgnored",
                        {{"XDG_DATA_HOME", "rel/xdg"}, {"HOME", "/home/p"}},
                        "/home/p/.local/share/brimholds"},
        EnvironmentCase{"HomeOnly", {{"HOME", "/home/p"}}, "/home/p/.local/share/brimholds"}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& info) { return info.param.description; });

TEST(DataPaths, NoUsableVariableIsAnError) {
    const auto nothing = [](const std::string&) -> std::optional<std::string> {
        return std::nullopt;
    };
    EXPECT_THROW((void)engine::DataPaths::FolderFromEnvironment(nothing), engine::SaveError);
}

TEST(DataPaths, CreatesAMissingFolderAndNamesItsFiles) {
    TempFolder temp;
    // Two levels are missing here, so creating just the last one would not be enough.
    const std::filesystem::path folder = temp / "nested/data";

    const engine::DataPaths paths(folder);

    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(paths.Folder(), folder);
    EXPECT_EQ(paths.SaveFilePath(), folder / "SaveFile.json");
    EXPECT_EQ(paths.PrefsPath(), folder / "Prefs.json");
}

TEST(DataPaths, AFolderThatCannotBeCreatedIsAnError) {
    TempFolder temp;
    // A regular file stands where a parent folder is needed, so creation fails whatever rights the
    // test runs with.
    testing_support::WriteText(temp / "file", "x");

    EXPECT_THROW(engine::DataPaths(temp / "file" / "data"), engine::SaveError);
}

}  // namespace
