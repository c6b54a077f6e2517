/*
 * Stores a text in a newly created file next to a base path and returns the path used. Numbers are
 * tried upward from 0, and exclusive creation tests a name and claims it in one step, so two
 * callers cannot get the same one. A failed write removes the partial copy before the SaveError
 * leaves.
 */
#include "engine/storage/DamagedCopy.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveError.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// For "Prefs.json", number 0 gives "Prefs.json.damaged" and number 2 gives "Prefs.json.damaged.2".
std::filesystem::path CopyPath(const std::filesystem::path& base, int number) {
    std::filesystem::path copy = base;
    copy += number == 0 ? ".damaged" : fmt::format(".damaged.{}", number);
    return copy;
}

}  // namespace

std::filesystem::path KeepDamagedCopy(const std::filesystem::path& base, std::string_view text) {
    for (int number = 0;; ++number) {
        const std::filesystem::path copy = CopyPath(base, number);
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            // Only a taken name moves on to the next number; the loop has no upper limit, so a
            // lasting error must throw.
            if (errno == EEXIST) {
                continue;
            }
            throw SaveError(fmt::format("{}: no copy could be kept as {}: {}", base.string(),
                                        copy.filename().string(), std::strerror(errno)));
        }
        try {
            AtomicFile::WriteAll(fd, text);
            ::fsync(fd);
        } catch (const std::exception& error) {
            ::close(fd);
            ::unlink(copy.c_str());
            throw SaveError(fmt::format("{}: no copy could be kept as {}: {}", base.string(),
                                        copy.filename().string(), error.what()));
        }
        ::close(fd);
        return copy;
    }
}

}  // namespace engine
