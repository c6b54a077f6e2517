/*
 * Connects an atomic file to a parsed JSON object. Read parses the text, notes in a problem string
 * why it is unusable, and has such text copied aside before it returns an empty object. Write
 * encodes the document and replaces the file. Both update the remembered text and damage flag only
 * after the steps that can throw.
 */
#include "engine/storage/JsonDocumentFile.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/storage/DamagedCopy.h"
#include "engine/storage/SaveError.h"

#include <fmt/format.h>

namespace engine {

JsonDocumentFile::JsonDocumentFile(std::filesystem::path path, AtomicFile::ByteWriter writer)
    : _file(std::move(path), std::move(writer)) {}

nlohmann::json JsonDocumentFile::Read() {
    std::optional<std::string> text = _file.Read();
    nlohmann::json document = nlohmann::json::object();
    std::string problem;
    if (text) {
        try {
            nlohmann::json parsed = ParseJsonText(*text);
            if (parsed.is_object()) {
                document = std::move(parsed);
            } else {
                // A file holding [1] gives "the top level is an array, not an object".
                problem = fmt::format("the top level is {} {}, not an object",
                                      parsed.is_array() ? "an" : "a", parsed.type_name());
            }
        } catch (const JsonTextError& error) {
            problem = error.what();
        }
    }
    const bool damaged = !problem.empty();
    // Reading the same damaged text again, as on a reload, makes no second copy; a changed text
    // does get its own.
    const bool alreadyKeptAside = _damaged && text == _rawText;
    if (damaged && !alreadyKeptAside) {
        try {
            const std::filesystem::path copy = KeepDamagedCopy(Path(), *text);
            Log::Error("{}: damaged file ({}); kept a copy as {} and started empty",
                       Path().string(), problem, copy.filename().string());
        } catch (const SaveError& error) {
            // Throwing keeps the caller from receiving an empty document and then saving it over
            // the only copy of the data.
            throw SaveError(fmt::format("{}: damaged file ({}) and {}", Path().string(), problem,
                                        error.what()));
        }
    }
    _rawText = text.value_or(std::string());
    _damaged = damaged;
    return document;
}

void JsonDocumentFile::Write(const nlohmann::json& document) {
    std::string text;
    try {
        // Encoding fails on strings that are not valid UTF-8; it runs before the file is touched.
        text = document.dump(2) + "\n";
    } catch (const nlohmann::json::type_error& error) {
        throw SaveError(fmt::format("{}: could not encode: {}", Path().string(), error.what()));
    }
    _file.Write(text);
    _rawText = std::move(text);
    _damaged = false;
}

}  // namespace engine
