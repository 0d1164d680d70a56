#include "platform/util/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace Engine {

RegularFileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    RegularFileRead result;
    // Not blocking: opening a FIFO for reading would wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.status = errno == ENOENT ? RegularFileRead::Status::Missing : RegularFileRead::Status::Failed;
        result.reason = std::strerror(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.status = RegularFileRead::Status::Failed;
        result.reason = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        result.status = RegularFileRead::Status::NotRegular;
        result.reason = "it is no regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.status = RegularFileRead::Status::TooLarge;
        result.reason = "it is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        // The file may grow while it is read: never beyond the limit.
        std::string text(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t size = 0;
        char probe = 0;
        for (;;) {
            char* at = size < text.size() ? text.data() + size : &probe;
            const std::size_t room = size < text.size() ? text.size() - size : 1;
            const ssize_t n = ::read(fd, at, room);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result.status = RegularFileRead::Status::Failed;
                result.reason = std::strerror(errno);
                break;
            }
            if (n == 0) {
                text.resize(size);
                result.status = RegularFileRead::Status::Read;
                result.text = std::move(text);
                break;
            }
            if (at == &probe) {
                if (size >= maxBytes) {
                    result.status = RegularFileRead::Status::TooLarge;
                    result.reason = "it is larger than " + std::to_string(maxBytes) + " bytes";
                    break;
                }
                text.resize(std::min(maxBytes, std::max<std::size_t>(text.size() * 2, 4096)));
                text[size] = probe;
            }
            size += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return result;
}

}  // namespace Engine
