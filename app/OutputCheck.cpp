/*
 * Tries the real open call, so the system itself decides and its errno supplies the reason.
 */
#include "app/OutputCheck.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace brimholds {

std::optional<std::string> WhyCannotWrite(const std::filesystem::path& file) {
    std::error_code error;
    // Asked before the open, because O_CREAT would make the answer true.
    const bool existed = std::filesystem::exists(file, error);
    // Without O_TRUNC an existing file keeps its contents.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fmt::format("cannot write '{}': {}", file.string(), std::strerror(errno));
    }
    ::close(fd);
    if (!existed) {
        ::unlink(file.c_str());
    }
    return std::nullopt;
}

}  // namespace brimholds
