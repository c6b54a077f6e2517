#pragma once
// The repositories' way to the save file: typed load and save of whole records, key checks and
// the raw text. Once a record from a newer build has been met, writes are blocked for the rest of
// the run so that file is never overwritten.

#include "engine/storage/SaveError.h"
#include "engine/storage/SaveFile.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

class SaveRepositoryManager {
public:
    // Throws ArgumentNullError naming "saveFile" when it is missing.
    explicit SaveRepositoryManager(std::shared_ptr<engine::SaveFile> saveFile);

    [[nodiscard]] const std::filesystem::path& Path() const { return _saveFile->Path(); }
    [[nodiscard]] bool KeyExists(std::string_view key) const { return _saveFile->KeyExists(key); }
    // Throws engine::SaveError when the key is absent or cannot be read as T.
    template <class T>
    [[nodiscard]] T Load(std::string_view key) const {
        return _saveFile->Load<T>(key);
    }
    [[nodiscard]] const std::string& RawText() const { return _saveFile->RawText(); }
    [[nodiscard]] bool WritesBlocked() const { return _writeBlockReason.has_value(); }

    // Replaces the record stored under key. Throws engine::SaveError when writes are blocked or
    // the write fails.
    template <class T>
    void Save(std::string_view key, const T& value) {
        ThrowIfBlocked(key);
        _saveFile->Save(key, value);
    }
    // Removes the entry of key; an absent key changes nothing. Throws engine::SaveError when
    // writes are blocked or the write fails.
    void DeleteKey(std::string_view key) {
        ThrowIfBlocked(key);
        _saveFile->DeleteKey(key);
    }
    // Reads the file again after it was edited on disk.
    void Reload() { _saveFile->Reload(); }
    // Every later Save throws, naming the reason. The first reason is kept.
    void BlockWrites(std::string reason);

private:
    void ThrowIfBlocked(std::string_view key) const;

    std::shared_ptr<engine::SaveFile> _saveFile;
    std::optional<std::string> _writeBlockReason;
};

}  // namespace Vesk
