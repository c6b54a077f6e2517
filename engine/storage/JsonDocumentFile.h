#pragma once
// One JSON object mirrored in a file with atomic writes; shared by SaveFile and Prefs, which hold
// the document in memory. A damaged file (not JSON, nested too deep, or not an object) is logged,
// copied aside as "<file>.damaged" (".damaged.1", ... when taken) and never overwritten before
// that copy exists; it then reads as an empty object.

#include "engine/storage/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine {

class JsonDocumentFile {
public:
    // Reads nothing yet.
    explicit JsonDocumentFile(std::filesystem::path path,
                              AtomicFile::ByteWriter writer = AtomicFile::WriteAll);

    [[nodiscard]] const std::filesystem::path& Path() const { return _file.Path(); }
    // The text as on disk at the last read or write: empty without a file; a damaged text until
    // the next successful write.
    [[nodiscard]] const std::string& RawText() const { return _rawText; }

    // The file's object, or an empty one when the file is missing or damaged. Throws SaveError
    // when the file cannot be read or a damaged file cannot be copied aside.
    [[nodiscard]] nlohmann::json Read();
    // Replaces the file with the document (an object). On any failure the file stays as it was
    // and the error reaches the caller.
    void Write(const nlohmann::json& document);

private:
    AtomicFile _file;
    std::string _rawText;
    bool _damaged = false;
};

}  // namespace engine
