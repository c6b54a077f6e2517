#pragma once
// The repositories' way to the save file: typed load and save of whole records, key checks and
// the raw text. A write that fails is logged and play goes on: the change stays in memory and is
// written with the next save, or by Flush at the end of the run. Once a record from a newer build
// has been met, writes are blocked for the rest of the run so that file is never overwritten.

#include "engine/storage/SaveError.h"
#include "engine/storage/SaveFile.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

class SaveKeyRemover;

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
    // Why writes are blocked; nothing while they are not.
    [[nodiscard]] const std::optional<std::string>& WriteBlockReason() const {
        return _writeBlockReason;
    }
    // True while a failed write has left changes that are not on disk yet.
    [[nodiscard]] bool HasUnsavedChanges() const { return _saveFile->HasUnsavedChanges(); }

    // Replaces the record stored under key. Throws engine::SaveError when writes are blocked; a
    // write that fails is logged and retried later.
    template <class T>
    void Save(std::string_view key, const T& value) {
        ThrowIfBlocked(key);
        Write(key, [&] { _saveFile->Save(key, value); });
    }
    // Removes the entry of key; an absent key changes nothing. Blocked and retried as Save.
    void DeleteKey(std::string_view key);
    // Cuts the entry of key out of the file on disk with the remover, then reads the file again.
    // Skipped, with a warning, while writes are blocked or changes are waiting to be written.
    void CutKeyOnDisk(const SaveKeyRemover& remover, std::string_view key);
    // Writes what failed writes left in memory; false, logged, when that fails again. Nothing is
    // written while writes are blocked.
    bool Flush();
    // Keeps the entry's stored text beside the save file (once per text) before anything writes
    // over it; a copy that cannot be written is logged. Nothing is kept while writes are blocked:
    // then nothing can write over it.
    void KeepAside(std::string_view key);
    // Every later Save throws, naming the reason. The first reason is kept.
    void BlockWrites(std::string reason);

private:
    void ThrowIfBlocked(std::string_view key) const;
    template <class WriteChange>
    void Write(std::string_view key, WriteChange writeChange);
    void ReportWriteFailure(std::string_view key, const std::exception& error);
    void ReportWritten();

    std::shared_ptr<engine::SaveFile> _saveFile;
    std::optional<std::string> _writeBlockReason;
    int _failedWrites = 0;
};

template <class WriteChange>
void SaveRepositoryManager::Write(std::string_view key, WriteChange writeChange) {
    try {
        writeChange();
    } catch (const std::exception& error) {
        if (!_saveFile->HasUnsavedChanges()) {
            throw;
        }
        ReportWriteFailure(key, error);
        return;
    }
    ReportWritten();
}

}  // namespace Vesk
