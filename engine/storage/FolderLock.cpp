/*
 * Claims a folder through a non-blocking flock on a file inside it. The constructor opens the
 * file, tries the lock and, once it holds it, writes its process id there; a refused caller reads
 * that id to name the holder. The open descriptor carries the lock: Release closes it, a move
 * hands it over, and -1 means nothing is held. The lock file itself is not deleted.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <utility>

namespace engine {

namespace {

// The process id the holder wrote into the lock file; empty when there is none.
std::string HolderOf(int fd) {
    std::array<char, 32> buffer{};
    const ssize_t count = ::pread(fd, buffer.data(), buffer.size() - 1, 0);
    if (count <= 0) {
        return {};
    }
    long pid = 0;
    // "4242\n" gives 4242, as parsing stops at the newline. Text without a leading number, or a
    // number below 1, gives an empty result.
    const auto [end, error] = std::from_chars(buffer.data(), buffer.data() + count, pid);
    return error == std::errc() && end != buffer.data() && pid > 0 ? std::to_string(pid)
                                                                   : std::string();
}

// Records this process as the holder; a failure only loses the name in the other copy's message.
void WriteHolder(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, so a shorter id leaves no tail: "99\n" written over "12345\n" would otherwise
    // read "99\n45\n".
    if (::ftruncate(fd, 0) == 0) {
        (void)::pwrite(fd, pid.data(), pid.size(), 0);
    }
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : _folder(folder) {
    const std::filesystem::path path = folder / kFileName;
    // Opened without O_TRUNC, because the lock is not held yet and the current holder's id must
    // survive.
    _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) {
        throw SaveError(fmt::format("{}: could not open the lock file: {}", path.string(),
                                    std::strerror(errno)));
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since reading the holder and closing the file may change errno.
        const int error = errno;
        const std::string holder = error == EWOULDBLOCK ? HolderOf(_fd) : std::string();
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        Release();
        if (error != EWOULDBLOCK) {
            throw SaveError(
                fmt::format("{}: could not lock: {}", path.string(), std::strerror(error)));
        }
        throw FolderInUseError(fmt::format(
            "another copy of the game{} is using the data folder {}; close it and start again",
            holder.empty() ? "" : " (process " + holder + ")", folder.string()));
    }
    WriteHolder(_fd);
}

FolderLock::~FolderLock() {
    Release();
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : _folder(std::move(other._folder)), _fd(std::exchange(other._fd, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is given up before the other is taken over; the self check keeps an
        // object from closing the descriptor it should keep.
        Release();
        _folder = std::move(other._folder);
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

void FolderLock::Release() noexcept {
    if (_fd >= 0) {
        ::close(_fd);
        _fd = -1;
    }
}

}  // namespace engine
