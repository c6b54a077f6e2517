/*
 * Picks the folder for persistent data and makes sure it exists. The default constructor resolves
 * a path from environment variables and passes it to the constructor that takes a folder, which
 * creates the missing levels. The lookup is a parameter, so the choice can be run against values
 * other than the real environment.
 */
#include "engine/storage/DataPaths.h"

#include "engine/storage/SaveError.h"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {

namespace {

constexpr std::string_view kFolderName = "brimholds";

}  // namespace

DataPaths::DataPaths() : DataPaths(FolderFromEnvironment(ProcessEnvironment)) {}

DataPaths::DataPaths(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::error_code error;
    // An existing folder is no error, so the error code decides, not the returned bool.
    std::filesystem::create_directories(_folder, error);
    if (error) {
        throw SaveError(fmt::format("{}: could not create the data folder: {}", _folder.string(),
                                    error.message()));
    }
}

std::filesystem::path DataPaths::FolderFromEnvironment(const EnvironmentLookup& lookup) {
    // A variable set to an empty text counts as unset, so the next source is tried.
    const auto nonEmpty = [&](const std::string& name) -> std::optional<std::string> {
        std::optional<std::string> value = lookup(name);
        return value && !value->empty() ? value : std::nullopt;
    };
    // Taken as given: no subfolder is added, and a relative path is accepted.
    if (const auto folder = nonEmpty("BRIMHOLDS_DATA_DIR")) {
        return *folder;
    }
    if (const auto xdg = nonEmpty("XDG_DATA_HOME");
        xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / kFolderName;
    }
    if (const auto home = nonEmpty("HOME")) {
        return std::filesystem::path(*home) / ".local" / "share" / kFolderName;
    }
    throw SaveError("no data folder: set BRIMHOLDS_DATA_DIR or HOME");
}

std::optional<std::string> DataPaths::ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace engine
