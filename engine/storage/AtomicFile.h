#pragma once
// A file replaced whole or not at all: new text goes to a temp file beside it, is flushed and
// synced, then renamed over the file, so a crash or an error mid-write leaves the last complete
// one. Each write creates its own temp file ("<file>.<random>.tmp", exclusively), so writers
// never share one.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Puts every byte into an open file descriptor, or throws. Tests pass one that stops part way.
    using ByteWriter = std::function<void(int fd, std::string_view bytes)>;

    explicit AtomicFile(std::filesystem::path path, ByteWriter writer = WriteAll);

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    // Whether a file name is one of this file's temp files (a crash may leave one behind).
    [[nodiscard]] bool IsTempFile(const std::filesystem::path& candidate) const;
    // The file's text, or nothing when there is no file. Throws SaveError when it exists but
    // cannot be read, so an unreadable file is never mistaken for a missing one.
    [[nodiscard]] std::optional<std::string> Read() const;

    // Throws SaveError (or the writer's own error); the file on disk then stays as it was.
    void Write(std::string_view text) const;

    // The default writer: loops over ::write until every byte is out.
    static void WriteAll(int fd, std::string_view bytes);

private:
    std::filesystem::path _path;
    ByteWriter _writer;
};

}  // namespace engine
