/*
 * Turns an asset name into parsed JSON: LoadJson checks the name, then that the file exists, then
 * reads and parses it, reporting failures of these steps as AssetError. PathOf only joins the
 * path, so callers need IsInsideRoot first, as in Exists and LoadJson.
 */
#include "engine/resources/Resources.h"

#include "engine/core/JsonText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

Resources::Resources(std::filesystem::path root) : _root(std::move(root)) {}

std::filesystem::path Resources::PathOf(std::string_view name) const {
    return _root / FileName(name);
}

bool Resources::Exists(std::string_view name) const {
    std::error_code error;
    // The name is tested before the disk is touched, and the error_code overload turns a
    // filesystem error into false instead of an exception.
    return IsInsideRoot(name) && std::filesystem::is_regular_file(PathOf(name), error);
}

nlohmann::json Resources::LoadJson(std::string_view name) const {
    const std::string file = FileName(name);
    // Comes before Exists, which would report such a name as merely not found.
    if (!IsInsideRoot(name)) {
        throw AssetError(file, "", "the name leaves the asset folder");
    }
    const std::filesystem::path path = PathOf(name);
    if (!Exists(name)) {
        throw AssetError(file, "", "file not found (" + path.string() + ")");
    }
    std::ifstream stream(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream),
                           std::istreambuf_iterator<char>()};
    if (!stream.is_open() || stream.bad()) {
        throw AssetError(file, "", "could not read " + path.string() + ": " + std::strerror(errno));
    }
    try {
        return ParseJsonText(text);
    } catch (const JsonTextError& error) {
        throw AssetError(file, "", error.what());
    }
}

bool Resources::IsInsideRoot(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The <= gives a trailing slash its empty last part: "units/" splits into "units" and "" and
    // is refused. A leading slash fails the same way.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        // Backslashes are refused because Windows treats them as separators too.
        if (part.empty() || part == "." || part == ".." || part.find('\\') != part.npos) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string Resources::FileName(std::string_view name) {
    return std::string(name) + ".json";
}

}  // namespace engine
