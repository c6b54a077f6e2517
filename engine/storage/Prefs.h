#pragma once
// Persistent preferences: ints, floats and strings by key in their own JSON file. Changes stay in
// memory until Save(), which writes the whole file atomically; nothing is written implicitly (not
// by the destructor either). A damaged file is kept aside (see JsonDocumentFile).

#include "engine/storage/JsonDocumentFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    explicit Prefs(std::filesystem::path path,
                   AtomicFile::ByteWriter writer = AtomicFile::WriteAll);

    [[nodiscard]] const std::filesystem::path& Path() const { return _file.Path(); }
    [[nodiscard]] bool HasKey(std::string_view key) const;
    // The fallback when the key is absent or holds another type (logged as a warning).
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes every value held now. On failure the file stays as it was and the values stay held.
    void Save();
    // Reads the file again, dropping changes not saved.
    void Reload();

private:
    // The stored value when it is present and accepted by isWanted; else nothing, with a warning
    // when a value of another type is present.
    template <class IsWanted>
    [[nodiscard]] const nlohmann::json* Find(std::string_view key, std::string_view wanted,
                                             IsWanted isWanted) const;

    JsonDocumentFile _file;
    nlohmann::json _values;
};

}  // namespace engine
