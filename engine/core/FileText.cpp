/*
 * Opens a path without blocking, checks its type and size on the open descriptor, then reads it
 * whole; why is written only on failure.
 */
#include "engine/core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::optional<std::string> FileText::Read(const std::filesystem::path& file, std::string& why, std::size_t limit) {
    // O_NONBLOCK keeps the open itself from waiting for a writer when the path is a pipe.
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> text;
    // Asking the descriptor rather than the path means the file checked is the very one read
    // below.
    if (fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
    } else if (static_cast<unsigned long long>(info.st_size) > limit) {
        why = "larger than " + std::to_string(limit) + " bytes";
    } else {
        std::string bytes;
        char buffer[65536];
        ssize_t got = 0;
        // The size is tested again while reading because the file may grow after fstat; at most
        // one buffer beyond the limit is held before the loop stops.
        while ((got = read(fd, buffer, sizeof buffer)) > 0 && bytes.size() <= limit)
            bytes.append(buffer, static_cast<size_t>(got));
        if (got < 0)
            why = std::strerror(errno);
        else if (bytes.size() > limit)
            why = "larger than " + std::to_string(limit) + " bytes";
        else
            text = std::move(bytes);
    }
    close(fd);
    return text;
}

}  // namespace engine
