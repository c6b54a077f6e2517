#include "engine/resources/Resources.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// nlohmann's text from "line L, column C: ..." on, without its exception prefix.
std::string DescribeParseError(const nlohmann::json::parse_error& error) {
    const std::string text = error.what();
    const std::size_t at = text.find("line ");
    return at == std::string::npos ? text : text.substr(at);
}

}  // namespace

Resources::Resources(std::filesystem::path root) : _root(std::move(root)) {}

std::filesystem::path Resources::PathOf(std::string_view name) const {
    return _root / FileName(name);
}

bool Resources::Exists(std::string_view name) const {
    std::error_code error;
    return std::filesystem::is_regular_file(PathOf(name), error);
}

nlohmann::json Resources::LoadJson(std::string_view name) const {
    const std::string file = FileName(name);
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
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw AssetError(file, "", DescribeParseError(error));
    }
}

std::string Resources::FileName(std::string_view name) {
    return std::string(name) + ".json";
}

}  // namespace engine
