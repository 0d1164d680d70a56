#pragma once
// DataDirectoryLock: one running game per data folder. The lock is an
// advisory lock (flock) on the file "hordefall.lock" in the folder, held
// while the object lives; the system drops it when the process ends in any
// way (a crash, a kill), so a stale lock never outlives its process. A
// second process that asks for it is told the folder is in use, and must
// touch nothing in the folder: it would wipe the first one's events file
// and race its key-value store.
//
// The folder is made when missing. When the lock cannot be taken for
// another reason (a read-only folder, a file system without locks, a lock
// file that is no regular file), the status is Unavailable with the
// reason: the game goes on unlocked, and the store reports what it cannot
// write as it does without a lock.
#include <filesystem>
#include <string>

namespace Engine {

class DataDirectoryLock {
public:
    enum class Status { Held, InUse, Unavailable };

    static constexpr const char* FileName = "hordefall.lock";

    explicit DataDirectoryLock(const std::filesystem::path& folder);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    Status status() const { return status_; }
    // Why the lock is not held (Unavailable), for the log.
    const std::string& reason() const { return reason_; }

private:
    int handle_ = -1;
    Status status_ = Status::Unavailable;
    std::string reason_;
};

}  // namespace Engine
