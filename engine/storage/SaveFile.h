#pragma once
// The game's key-value save file: one JSON object whose entries are {"value": ...}. Values convert
// through nlohmann's to_json/from_json (adl_serializer for the game's records). The document in
// memory is the truth: Save and DeleteKey change it, then write the whole file at once,
// atomically. A failed write leaves the last complete file on disk and the change in memory, and
// the next write (or Flush) carries it. A damaged file is kept aside (see JsonDocumentFile) and
// the save starts empty.

#include "engine/storage/JsonDocumentFile.h"
#include "engine/storage/SaveError.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path,
                      AtomicFile::ByteWriter writer = AtomicFile::WriteAll);

    [[nodiscard]] const std::filesystem::path& Path() const { return _file.Path(); }
    [[nodiscard]] bool KeyExists(std::string_view key) const;
    // Throws SaveError naming the key when it is absent or its value cannot be read as T.
    template <class T>
    [[nodiscard]] T Load(std::string_view key) const;
    // The fallback only when the key is absent. A present value that cannot be read as T still
    // throws: a caller must not silently replace stored data with a default.
    template <class T>
    [[nodiscard]] T Load(std::string_view key, T fallback) const;
    // The file's text as on disk (empty without a file), for readers that parse it themselves.
    [[nodiscard]] const std::string& RawText() const { return _file.RawText(); }
    // True after a write failed, until a write succeeds.
    [[nodiscard]] bool HasUnsavedChanges() const { return _unsaved; }

    // Replaces the entry's "value" and keeps any other members of the entry. Throws SaveError
    // (or the writer's own error) when the write fails; the change stays in memory then.
    template <class T>
    void Save(std::string_view key, const T& value);
    // An absent key changes nothing and writes nothing; otherwise as Save.
    void DeleteKey(std::string_view key);
    // Writes what a failed write left unsaved; nothing when all is saved. Throws as Save.
    void Flush();
    // Reads the file again, e.g. after another tool edited it on disk; unsaved changes are lost.
    void Reload();
    // Writes the entry's stored value beside the file as "<file>.<key>.damaged" (numbered when
    // taken), once per distinct value in this object's life; the save file itself is untouched.
    // The copy's path, or nothing when the key is absent or the value was kept already. Throws
    // SaveError when no copy can be written.
    std::optional<std::filesystem::path> KeepEntryAside(std::string_view key);

private:
    [[nodiscard]] const nlohmann::json& StoredValue(std::string_view key) const;
    void SaveJson(std::string_view key, nlohmann::json value);
    void WriteDocument();
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

    JsonDocumentFile _file;
    nlohmann::json _document;
    bool _unsaved = false;
    std::map<std::string, std::string, std::less<>> _keptAside;
};

template <class T>
T SaveFile::Load(std::string_view key) const {
    const nlohmann::json& value = StoredValue(key);
    try {
        return value.get<T>();
    } catch (const std::exception& error) {
        Fail(key, std::string("cannot be read: ") + error.what());
    }
}

template <class T>
T SaveFile::Load(std::string_view key, T fallback) const {
    return KeyExists(key) ? Load<T>(key) : fallback;
}

template <class T>
void SaveFile::Save(std::string_view key, const T& value) {
    nlohmann::json json;
    try {
        json = value;
    } catch (const std::exception& error) {
        Fail(key, std::string("cannot be stored: ") + error.what());
    }
    SaveJson(key, std::move(json));
}

}  // namespace engine
