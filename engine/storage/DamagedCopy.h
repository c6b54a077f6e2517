#pragma once
// Keeps text that could not be used beside the file it came from, so nothing unreadable is lost
// when the file is written again: the first free name of "<base>.damaged", "<base>.damaged.1", ...
// is created for it; an earlier copy is never replaced.

#include <filesystem>
#include <string_view>

namespace engine {

// The copy's path. Throws SaveError naming the base when no copy can be written.
std::filesystem::path KeepDamagedCopy(const std::filesystem::path& base, std::string_view text);

}  // namespace engine
