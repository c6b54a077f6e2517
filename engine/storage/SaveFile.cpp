/*
 * Keeps a key-value document in memory and writes it whole after a key is saved or deleted.
 * SaveJson and DeleteKey edit the document, then WriteDocument sends it to the file and records
 * for Flush whether that worked. Loading goes through StoredValue, and Fail adds the path and key
 * to its errors. KeepEntryAside copies a value from memory, not from the file.
 */
#include "engine/storage/SaveFile.h"

#include "engine/storage/DamagedCopy.h"

#include <fmt/format.h>

#include <cctype>

namespace engine {

namespace {

// The key as a file name suffix: '.', then its letters, digits, '-' and '_', anything else as '_'.
std::string FileNameSuffix(std::string_view key) {
    // The key "hero/1 a" gives ".hero_1_a", so a slash in a key cannot point to another folder.
    // Keys that differ only in replaced characters share a suffix, and the numbered copy names
    // keep their files apart.
    std::string part(1, '.');
    for (const char c : key) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
        part += plain ? c : '_';
    }
    return part;
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path path, AtomicFile::ByteWriter writer)
    : _file(std::move(path), std::move(writer)), _document(_file.Read()) {}

bool SaveFile::KeyExists(std::string_view key) const {
    return _document.contains(key);
}

void SaveFile::DeleteKey(std::string_view key) {
    if (!KeyExists(key)) {
        return;
    }
    _document.erase(std::string(key));
    WriteDocument();
}

void SaveFile::Flush() {
    if (_unsaved) {
        WriteDocument();
    }
}

void SaveFile::Reload() {
    _document = _file.Read();
    // Reached only after a successful read; if it throws, both the document and the flag stay as
    // they were.
    _unsaved = false;
}

std::optional<std::filesystem::path> SaveFile::KeepEntryAside(std::string_view key) {
    const auto entry = _document.find(key);
    if (entry == _document.end()) {
        return std::nullopt;
    }
    // The end iterator stands for "no value member"; such an entry is copied whole. Invalid UTF-8
    // is replaced when encoding instead of throwing, so even a text that a normal write would
    // refuse can be kept.
    const auto value = entry->is_object() ? entry->find("value") : entry->end();
    std::string text = (value != entry->end() ? *value : *entry)
                           .dump(2, ' ', false, nlohmann::json::error_handler_t::replace) +
                       "\n";
    const auto kept = _keptAside.find(key);
    if (kept != _keptAside.end() && kept->second == text) {
        return std::nullopt;
    }
    std::filesystem::path base = Path();
    base += FileNameSuffix(key);
    std::filesystem::path copy = KeepDamagedCopy(base, text);
    // Remembered only once the copy exists, so a failed attempt is made again on the next call.
    _keptAside.insert_or_assign(std::string(key), std::move(text));
    return copy;
}

const nlohmann::json& SaveFile::StoredValue(std::string_view key) const {
    const auto entry = _document.find(key);
    if (entry == _document.end()) {
        Fail(key, "not found");
    }
    if (!entry->is_object() || !entry->contains("value")) {
        Fail(key, "has no \"value\" member");
    }
    // The reference leads into _document and is valid only until that entry changes.
    return entry->at("value");
}

void SaveFile::SaveJson(std::string_view key, nlohmann::json value) {
    // A new key starts as null and becomes an object below. Saving 2 over {"value": 1, "note":
    // "x"} gives {"value": 2, "note": "x"}.
    nlohmann::json& entry = _document[std::string(key)];
    if (!entry.is_object()) {
        entry = nlohmann::json::object();
    }
    entry["value"] = std::move(value);
    WriteDocument();
}

void SaveFile::WriteDocument() {
    // Set before the write, so an exception skips the reset below and the change stays marked as
    // unsaved.
    _unsaved = true;
    _file.Write(_document);
    _unsaved = false;
}

void SaveFile::Fail(std::string_view key, std::string_view problem) const {
    throw SaveError(fmt::format("{}: key \"{}\" {}", Path().string(), key, problem));
}

}  // namespace engine
