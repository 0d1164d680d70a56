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

std::string WriteRegularFile(const std::filesystem::path& file, std::string_view bytes) {
    // What is there already is looked at before it is opened; the open is
    // not blocking either, should a FIFO be put there in between (it would
    // wait for a reader), and what it opened is looked at again.
    struct stat before {};
    if (::stat(file.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) return "it is no regular file";
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::strerror(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return "it is no regular file";
    }
    std::string error;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "nothing could be written";
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // A delayed write error (a full disk on a network file system) shows at
    // the close.
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

}  // namespace Engine
