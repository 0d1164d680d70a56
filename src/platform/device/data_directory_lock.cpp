/*
 * The constructor makes the folder, opens the lock file and tries for the lock without waiting;
 * the destructor lets go by closing the file. The handle stays open only with the status Held:
 * each other way out leaves it at -1.
 */
#include "platform/device/data_directory_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& folder) {
    std::error_code ec;
    // An error is left to the open below, which fails when the folder is missing.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / FileName;
    // Not blocking, and not through a link: whatever lies at the name, the
    // open returns at once.
    do {
        handle_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    } while (handle_ < 0 && errno == EINTR);
    if (handle_ < 0) {
        reason_ = file.string() + " cannot be opened: " + std::strerror(errno);
        return;
    }
    struct stat info {};
    // A fifo or a device can be opened too, so the type is checked on the opened handle.
    if (::fstat(handle_, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason_ = file.string() + " is no regular file";
        ::close(handle_);
        handle_ = -1;
        return;
    }
    int locked = 0;
    do {
        locked = ::flock(handle_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        status_ = Status::Held;
        return;
    }
    // Another open handle holds the lock; reason_ stays empty.
    if (errno == EWOULDBLOCK) {
        status_ = Status::InUse;
    } else {
        reason_ = file.string() + " cannot be locked: " + std::strerror(errno);
    }
    ::close(handle_);
    handle_ = -1;
}

DataDirectoryLock::~DataDirectoryLock() {
    // Closing the last handle drops the lock.
    if (handle_ >= 0) ::close(handle_);
}

}  // namespace Engine
