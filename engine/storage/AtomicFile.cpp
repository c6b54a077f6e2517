/*
 * Replaces a file by way of a fully written neighbour. Write creates a temp file in the target's
 * folder, hands its descriptor to the writer, then syncs, closes and renames it, in that order,
 * and last syncs the folder; an error up to the rename removes the temp file. Read collects the
 * whole file in chunks and treats only a missing file as absence.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/storage/SaveError.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// Owns an open file descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() { Close(); }
    // The source is left at -1, so its destructor closes nothing and the descriptor has one owner.
    FileDescriptor(FileDescriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    [[nodiscard]] int Get() const { return _fd; }
    [[nodiscard]] bool IsOpen() const { return _fd >= 0; }
    // Returns false when closing reported an error (data may not have reached the disk).
    bool Close() {
        // The field is cleared before closing, so a later Close, such as the destructor's after
        // Write has closed the file, does nothing and returns true. A descriptor number may be
        // reused once closed, so closing it twice could hit another file.
        const int fd = std::exchange(_fd, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int _fd;
};

constexpr std::string_view kTempSuffix = ".tmp";
constexpr int kTempNameAttempts = 100;

// Call directly after the failed system call: the reason comes from errno, which later calls may
// overwrite.
[[noreturn]] void ThrowErrno(std::string_view action, const std::filesystem::path& path) {
    throw SaveError(
        fmt::format("{}: could not {}: {}", path.string(), action, std::strerror(errno)));
}

// A rename is durable only once the folder holding it is synced; failing here loses nothing.
void SyncFolder(const std::filesystem::path& file) {
    // A bare name such as "Prefs.json" has an empty parent path, which open would refuse, so the
    // current folder stands in.
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen()) {
        ::fsync(fd.Get());
    }
}

// Creates a temp file of its own beside the target; no other writer can have opened it.
FileDescriptor CreateTemp(const std::filesystem::path& target, std::filesystem::path& temp) {
    std::random_device entropy;
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        // Starts from the target again each round, since += appends. With "Prefs.json" and the
        // random number 0x1a2b the name is "Prefs.json.00001a2b.tmp".
        temp = target;
        temp += fmt::format(".{:08x}{}", entropy(), kTempSuffix);
        FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (fd.IsOpen()) {
            return fd;
        }
        // Only a taken name is worth another random number; an error such as a missing folder
        // would come back each time.
        if (errno != EEXIST) {
            ThrowErrno("create", temp);
        }
    }
    ThrowErrno("create a temp file beside", target);
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path path, ByteWriter writer)
    : _path(std::move(path)), _writer(std::move(writer)) {}

bool AtomicFile::IsTempFile(const std::filesystem::path& candidate) const {
    const std::string name = candidate.filename().string();
    // For "Prefs.json" the prefix has 11 characters and the suffix 4, so a name needs more than
    // 15. "Prefs.json.0000002a.tmp" has 23 and matches; "Prefs.json.tmp" has 14, its one dot
    // serving both tests, and does not. Folders are compared as written, without resolving links
    // or relative parts.
    const std::string prefix = _path.filename().string() + ".";
    return candidate.parent_path() == _path.parent_path() && name.starts_with(prefix) &&
           name.ends_with(kTempSuffix) && name.size() > prefix.size() + kTempSuffix.size();
}

std::optional<std::string> AtomicFile::Read() const {
    FileDescriptor fd(::open(_path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        ThrowErrno("open", _path);
    }
    std::string text;
    std::array<char, 8192> buffer{};
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer.data(), buffer.size());
        if (count == 0) {
            return text;
        }
        if (count < 0) {
            // A signal interrupted the call before it delivered data, so trying again loses
            // nothing.
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno("read", _path);
        }
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

void AtomicFile::Write(std::string_view text) const {
    std::filesystem::path temp;
    FileDescriptor fd = CreateTemp(_path, temp);
    try {
        // Only system errors, as WriteAll throws them, become SaveError here; other exceptions
        // from the writer pass through unchanged, still by way of the cleanup below.
        try {
            _writer(fd.Get(), text);
        } catch (const std::system_error& error) {
            throw SaveError(fmt::format("{}: could not write: {}", temp.string(), error.what()));
        }
        // Must come before the rename: otherwise a crash could leave the target's name on a file
        // whose bytes never reached the disk.
        if (::fsync(fd.Get()) != 0) {
            ThrowErrno("sync", temp);
        }
        if (!fd.Close()) {
            ThrowErrno("close", temp);
        }
        if (::rename(temp.c_str(), _path.c_str()) != 0) {
            ThrowErrno("replace " + _path.string() + " with", temp);
        }
    } catch (...) {
        // The target is still untouched here, because the rename is the last step that can fail
        // inside the try.
        fd.Close();
        ::unlink(temp.c_str());
        throw;
    }
    // Stays outside the try, since after the rename the temp name is gone and the new file is in
    // place.
    SyncFolder(_path);
}

void AtomicFile::WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "write");
        }
        // A call may take only part of the bytes: if 4 of 10 are written, the next round offers
        // the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

}  // namespace engine
