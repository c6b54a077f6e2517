#include "engine/storage/JsonDocumentFile.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveError.h"

#include <fmt/format.h>

namespace engine {

namespace {

// nlohmann's parse message from "line L, column C: ..." on, without its exception prefix.
std::string DescribeParseError(const nlohmann::json::parse_error& error) {
    const std::string text = error.what();
    const std::size_t at = text.find("line ");
    return at == std::string::npos ? text : text.substr(at);
}

std::filesystem::path DamagedCopyPath(const std::filesystem::path& path, int number) {
    std::filesystem::path copy = path;
    copy += number == 0 ? ".damaged" : fmt::format(".damaged.{}", number);
    return copy;
}

}  // namespace

JsonDocumentFile::JsonDocumentFile(std::filesystem::path path, AtomicFile::ByteWriter writer)
    : _file(std::move(path), std::move(writer)) {
    Reload();
}

void JsonDocumentFile::Reload() {
    std::optional<std::string> text = _file.Read();
    nlohmann::json document = nlohmann::json::object();
    std::string problem;
    if (text) {
        try {
            nlohmann::json parsed = nlohmann::json::parse(*text);
            if (parsed.is_object()) {
                document = std::move(parsed);
            } else {
                problem = fmt::format("the top level is {} {}, not an object",
                                      parsed.is_array() ? "an" : "a", parsed.type_name());
            }
        } catch (const nlohmann::json::parse_error& error) {
            problem = DescribeParseError(error);
        }
    }
    const bool damaged = !problem.empty();
    const bool alreadyKeptAside = _damaged && text == _rawText;
    if (damaged && !alreadyKeptAside) {
        KeepDamagedCopy(problem);
    }
    _document = std::move(document);
    _rawText = text.value_or(std::string());
    _damaged = damaged;
}

void JsonDocumentFile::Write(nlohmann::json document) {
    std::string text;
    try {
        text = document.dump(2) + "\n";
    } catch (const nlohmann::json::type_error& error) {
        throw SaveError(fmt::format("{}: could not encode: {}", Path().string(), error.what()));
    }
    _file.Write(text);
    _document = std::move(document);
    _rawText = std::move(text);
    _damaged = false;
}

void JsonDocumentFile::KeepDamagedCopy(const std::string& problem) {
    for (int number = 0;; ++number) {
        const std::filesystem::path copy = DamagedCopyPath(Path(), number);
        std::error_code error;
        if (std::filesystem::copy_file(Path(), copy, std::filesystem::copy_options::none, error)) {
            Log::Error("{}: damaged file ({}); kept a copy as {} and started empty",
                       Path().string(), problem, copy.filename().string());
            return;
        }
        if (error != std::errc::file_exists) {
            throw SaveError(fmt::format("{}: damaged file ({}) and no copy could be kept: {}",
                                        Path().string(), problem, error.message()));
        }
    }
}

}  // namespace engine
