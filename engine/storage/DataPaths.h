#pragma once
// The folder for the player's persistent data: BRIMHOLDS_DATA_DIR when set, else
// $XDG_DATA_HOME/brimholds, else $HOME/.local/share/brimholds. It is created when missing.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataPaths {
public:
    // Reads one environment variable; nothing when it is unset.
    using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

    static constexpr std::string_view kSaveFileName = "SaveFile.json";
    static constexpr std::string_view kPrefsFileName = "Prefs.json";

    // The folder from the process environment.
    DataPaths();
    // A given folder (tests use a temporary one). Throws SaveError when it cannot be created.
    explicit DataPaths(std::filesystem::path folder);

    // Empty and relative XDG_DATA_HOME values are ignored, as the XDG rules say. Throws SaveError
    // when no variable gives a folder.
    [[nodiscard]] static std::filesystem::path FolderFromEnvironment(
        const EnvironmentLookup& lookup);
    [[nodiscard]] static std::optional<std::string> ProcessEnvironment(const std::string& name);

    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }
    [[nodiscard]] std::filesystem::path File(std::string_view name) const { return _folder / name; }
    [[nodiscard]] std::filesystem::path SaveFilePath() const { return File(kSaveFileName); }
    [[nodiscard]] std::filesystem::path PrefsPath() const { return File(kPrefsFileName); }

private:
    std::filesystem::path _folder;
};

}  // namespace engine
