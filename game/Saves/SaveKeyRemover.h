#pragma once
// Removes one top-level entry from a save file on disk. A file that parses as a JSON object is
// edited as a document; any other text has the entry's text cut out with its comma. An absent
// key changes nothing; the file is rewritten atomically or not at all.

#include "engine/storage/AtomicFile.h"
#include "game/Saves/SaveKeyFinder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Vesk {

class SaveKeyRemover {
public:
    // Throws ArgumentNullError naming "saveKeyFinder" when it is missing. The writer puts the
    // edited bytes on disk (tests pass one that fails).
    explicit SaveKeyRemover(std::shared_ptr<const SaveKeyFinder> saveKeyFinder,
                            engine::AtomicFile::ByteWriter writer = engine::AtomicFile::WriteAll);

    // Read and write failures are logged ("Read error: ", "Write error: ") and leave the file.
    void RemoveKey(const std::filesystem::path& path, std::string_view key) const;

private:
    // The text without every occurrence of the entry, never leaving a comma before a closing
    // brace; the text as it was when the key is not found.
    [[nodiscard]] std::string CutEntryText(std::string text, std::string_view key) const;

    std::shared_ptr<const SaveKeyFinder> _saveKeyFinder;
    engine::AtomicFile::ByteWriter _writer;
};

}  // namespace Vesk
