/*
 * Stands between the repositories and the one save file, and keeps two things of its own: the
 * reason writes are blocked and the number of failed writes. Saving and deleting check the block
 * first and throw, while flushing, cutting and keeping aside return without touching the file. A
 * failed change waits in the save file's memory, and the next successful write resets the count.
 */
#include "game/Saves/SaveRepositoryManager.h"

#include "engine/core/Log.h"
#include "game/Saves/SaveKeyRemover.h"
#include "game/Utility/ArgumentNullError.h"

#include <fmt/format.h>

namespace Vesk {

SaveRepositoryManager::SaveRepositoryManager(std::shared_ptr<engine::SaveFile> saveFile)
    : _saveFile(std::move(saveFile)) {
    if (!_saveFile) {
        throw Utility::ArgumentNullError("saveFile");
    }
}

void SaveRepositoryManager::DeleteKey(std::string_view key) {
    // Checked before the change is made, so a blocked delete does not alter the entries in memory
    // either.
    ThrowIfBlocked(key);
    Write(key, [&] { _saveFile->DeleteKey(key); });
}

void SaveRepositoryManager::CutKeyOnDisk(const SaveKeyRemover& remover, std::string_view key) {
    // The reload below reads the file again, so changes that exist only in memory have to reach
    // the disk first. When both conditions hold, the block reason is the one logged.
    if (WritesBlocked() || HasUnsavedChanges()) {
        engine::Log::Warning("Save key \"{}\" stays in {}: {}", key, Path().string(),
                             WritesBlocked() ? *_writeBlockReason
                                             : std::string("earlier changes are not written yet"));
        return;
    }
    remover.RemoveKey(Path(), key);
    // The remover edits the file directly, so without this the save file would still hold the
    // removed entry in memory.
    _saveFile->Reload();
}

bool SaveRepositoryManager::Flush() {
    if (WritesBlocked() || !HasUnsavedChanges()) {
        // The result tells whether nothing is waiting: a blocked manager gives true without
        // unsaved changes and false with them.
        return !HasUnsavedChanges();
    }
    try {
        _saveFile->Flush();
    } catch (const std::exception& error) {
        engine::Log::Error(
            "{}: the changes of this run could not be written ({}); the last "
            "complete file stays",
            Path().string(), error.what());
        // A failed flush is not added to _failedWrites, which counts failed saves and deletes.
        return false;
    }
    ReportWritten();
    return true;
}

void SaveRepositoryManager::KeepAside(std::string_view key) {
    if (WritesBlocked()) {
        return;
    }
    try {
        if (const auto copy = _saveFile->KeepEntryAside(key)) {
            engine::Log::Warning("Save key \"{}\": the stored text is kept as {}", key,
                                 copy->string());
        }
    } catch (const engine::SaveError& error) {
        engine::Log::Error("Save key \"{}\": the stored text could not be kept aside: {}", key,
                           error.what());
    }
}

void SaveRepositoryManager::BlockWrites(std::string reason) {
    if (WritesBlocked()) {
        return;
    }
    // Logged before the move below, which takes the text out of reason.
    engine::Log::Error("{}: {}; the file is left as it is for the rest of the run", Path().string(),
                       reason);
    _writeBlockReason = std::move(reason);
}

void SaveRepositoryManager::ThrowIfBlocked(std::string_view key) const {
    if (_writeBlockReason) {
        throw engine::SaveError(
            fmt::format("{}: key \"{}\" not saved: {}", Path().string(), key, *_writeBlockReason));
    }
}

// Reached only while the save file still has unsaved changes, which is what the message about
// writing again rests on; other errors go on to the caller.
void SaveRepositoryManager::ReportWriteFailure(std::string_view key, const std::exception& error) {
    ++_failedWrites;
    engine::Log::Error(
        "Save key \"{}\" could not be written ({}); the game goes on and writes it again with "
        "the next save and at the end of the run",
        key, error.what());
}

// Silent in the normal case. After two failed saves, the next good write logs 2 and sets the count
// back to 0.
void SaveRepositoryManager::ReportWritten() {
    if (_failedWrites > 0) {
        engine::Log::Info("{} written again after {} failed writes", Path().string(),
                          _failedWrites);
        _failedWrites = 0;
    }
}

}  // namespace Vesk
