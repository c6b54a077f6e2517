/*
 * Reads the whole file, removes the entry in one of two ways and writes the result back only if
 * something was removed. Text that parses as an object is edited as a document and printed anew;
 * other text is cut with the help of the key finder. RemoveKey returns nothing, so the log is
 * where a failure shows.
 */
#include "game/Saves/SaveKeyRemover.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveError.h"
#include "game/Utility/ArgumentNullError.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Vesk {

namespace {

constexpr std::size_t kLoggedTextLimit = 200;

// Text that parses as a JSON object, or nothing.
std::optional<nlohmann::json> ParseObject(const std::string& text) {
    // Valid JSON that is not an object also gives nothing, because erasing by key works only on
    // objects. A parse error is no failure here; it just selects the text cut.
    try {
        nlohmann::json document = engine::ParseJsonText(text);
        if (document.is_object()) {
            return document;
        }
    } catch (const engine::JsonTextError&) {
    }
    return std::nullopt;
}

bool IsJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

SaveKeyRemover::SaveKeyRemover(std::shared_ptr<const SaveKeyFinder> saveKeyFinder,
                               engine::AtomicFile::ByteWriter writer)
    : _saveKeyFinder(std::move(saveKeyFinder)), _writer(std::move(writer)) {
    if (!_saveKeyFinder) {
        throw Utility::ArgumentNullError("saveKeyFinder");
    }
}

void SaveKeyRemover::RemoveKey(const std::filesystem::path& path, std::string_view key) const {
    const engine::AtomicFile file(path, _writer);
    std::string text;
    try {
        // A missing file comes back as an empty optional and a failed read as a SaveError; both
        // end before the write, so no new file is created.
        std::optional<std::string> read = file.Read();
        if (!read) {
            engine::Log::Error("Read error: {}: file not found", path.string());
            return;
        }
        text = std::move(*read);
    } catch (const engine::SaveError& error) {
        engine::Log::Error("Read error: {}", error.what());
        return;
    }
    engine::Log::Info("File content - {}", engine::TextPreview(text, kLoggedTextLimit));

    std::string edited;
    if (std::optional<nlohmann::json> document = ParseObject(text)) {
        // The erase returns how many entries went. On 0 the file is not rewritten and keeps its
        // formatting.
        if (document->erase(std::string(key)) == 0) {
            return;
        }
        // The document is printed with an indent of 2 and its keys in sorted order, so a removal
        // can change the layout of the entire file.
        edited = document->dump(2) + "\n";
    } else {
        engine::Log::Warning("{} is not a JSON object; cutting the text of \"{}\" out of it",
                             path.string(), key);
        // The text is passed by value, so the original is still here for the comparison; equal
        // strings mean that nothing was cut.
        edited = CutEntryText(text, key);
        if (edited == text) {
            return;
        }
    }
    try {
        file.Write(edited);
    } catch (const std::exception& error) {
        engine::Log::Error("Write error: {}", error.what());
    }
}

std::string SaveKeyRemover::CutEntryText(std::string text, std::string_view key) const {
    const std::string entry = _saveKeyFinder->GetStringByKey(text, key);
    // This return is needed: back() must not be called on an empty string, and a search for an
    // empty string would match forever.
    if (entry.empty()) {
        return text;
    }
    const bool endsWithComma = entry.back() == ',';
    // Removing b from {"a":{},"b":{}} finds the entry at 8 with no comma after it, steps back to
    // the comma at 7 and leaves {"a":{}}.
    for (std::size_t at = text.find(entry); at != std::string::npos; at = text.find(entry, at)) {
        std::size_t from = at;
        if (!endsWithComma) {
            // The last entry of an object: its comma comes before it.
            std::size_t before = at;
            while (before > 0 && IsJsonSpace(text[before - 1])) {
                --before;
            }
            if (before > 0 && text[before - 1] == ',') {
                from = before - 1;
            }
        }
        // The length also covers the comma and spaces stepped over. The search resumes at from,
        // where the text behind the cut now begins.
        text.erase(from, at + entry.size() - from);
        at = from;
    }
    return text;
}

}  // namespace Vesk
