#pragma once
// Finds out, before any frame runs, whether a file the run will write at its end can be written:
// a folder that does not exist, a folder in its place or a file without write access is reported
// at once instead of after the whole run.

#include <filesystem>
#include <optional>
#include <string>

namespace brimholds {

// Nothing when the file can be written; else why not, naming it. The file is left as it was (a
// file created by the check is removed again).
[[nodiscard]] std::optional<std::string> WhyCannotWrite(const std::filesystem::path& file);

}  // namespace brimholds
