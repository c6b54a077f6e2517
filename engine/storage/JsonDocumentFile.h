#pragma once
// One JSON object mirrored in a file with atomic writes; shared by SaveFile and Prefs. A damaged
// file (not JSON, or not an object) is logged, copied aside as "<file>.damaged" (".damaged.1", ...
// when taken) and never overwritten before that copy exists; the document then starts empty.

#include "engine/storage/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine {

class JsonDocumentFile {
public:
    // Reads the file at once; throws SaveError when it cannot be read or a damaged file cannot
    // be copied aside.
    explicit JsonDocumentFile(std::filesystem::path path,
                              AtomicFile::ByteWriter writer = AtomicFile::WriteAll);

    [[nodiscard]] const std::filesystem::path& Path() const { return _file.Path(); }
    // Always a JSON object: the file's content, or empty when it is missing or damaged.
    [[nodiscard]] const nlohmann::json& Document() const { return _document; }
    // The text as on disk: empty without a file; a damaged text until the next successful write.
    [[nodiscard]] const std::string& RawText() const { return _rawText; }

    // Reads the file again, dropping what is held in memory. Throws SaveError, changing nothing,
    // when the file cannot be read or a damaged file cannot be copied aside.
    void Reload();
    // Replaces the file with the document (an object). On any failure the file and this object
    // stay as they were, and the error reaches the caller.
    void Write(nlohmann::json document);

private:
    void KeepDamagedCopy(const std::string& problem);

    AtomicFile _file;
    nlohmann::json _document = nlohmann::json::object();
    std::string _rawText;
    bool _damaged = false;
};

}  // namespace engine
