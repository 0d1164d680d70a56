/*
 * Writes files so that their bytes are synced before success is reported. Append, Clear and
 * Replace each fetch the current FileSystemCalls, open a file, and hand the handle to
 * WriteSyncClose, which closes it on every path; Clear and Replace then sync the folder as well.
 * Errors travel as std::error_code, and the first failure is the one returned. The installed set
 * of calls is a single process-wide pointer, with the POSIX implementation used while it is null.
 */
#include "platform/util/durable_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

// Reads errno, so it has to run before any further system call, such as close, can change it.
std::error_code LastError() { return {errno, std::generic_category()}; }

class OperatingSystemCalls final : public FileSystemCalls {
public:
    int OpenForWriting(const std::filesystem::path& file, bool append, std::error_code& error) override {
        int handle = -1;
        // Not blocking: opening a FIFO for writing would wait for a reader.
        do {
            handle =
                ::open(file.c_str(),
                       O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (append ? O_APPEND : O_TRUNC), 0644);
        } while (handle < 0 && errno == EINTR);
        if (handle < 0) {
            error = LastError();
            return -1;
        }
        // Only a regular file holds what is written and can be synced.
        struct stat info {};
        // A failed fstat is reported as invalid_argument too, not with its own errno.
        if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
            error = std::make_error_code(std::errc::invalid_argument);
            ::close(handle);
            return -1;
        }
        // O_NONBLOCK was only for the open; it is taken off so that later writes wait as usual.
        const int flags = ::fcntl(handle, F_GETFL);
        if (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            error = LastError();
            ::close(handle);
            return -1;
        }
        error = std::error_code();
        return handle;
    }

    std::error_code Write(int handle, std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = ::write(handle, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) continue;
                return LastError();
            }
            // A short write goes round again with the rest: after 60 of 100 bytes, the next call
            // gets the last 40.
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return {};
    }

    std::error_code Sync(int handle) override {
#ifdef __linux__
        // The data and what reading it back needs (the size), without the
        // times.
        if (::fdatasync(handle) != 0) return LastError();
#else
        if (::fsync(handle) != 0) return LastError();
#endif
        return {};
    }

    // Not retried on EINTR, unlike open and write: Linux has released the descriptor by then, and
    // a second close could hit one opened meanwhile by another thread.
    std::error_code Close(int handle) override { return ::close(handle) != 0 ? LastError() : std::error_code(); }

    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return ::rename(from.c_str(), to.c_str()) != 0 ? LastError() : std::error_code();
    }

    std::error_code Remove(const std::filesystem::path& file) override {
        return ::unlink(file.c_str()) != 0 ? LastError() : std::error_code();
    }

    std::error_code SyncFolder(const std::filesystem::path& folder) override {
        const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0) return LastError();
        // The error is taken before the close below, which may overwrite errno.
        std::error_code error = ::fsync(handle) != 0 ? LastError() : std::error_code();
        ::close(handle);
        return error;
    }
};

// Returns a reference to the pointer, so SetFileSystemCalls can assign through it. The first call
// also registers a reset that puts it back to null.
FileSystemCalls*& Installed() {
    static FileSystemCalls* calls = nullptr;
    static const bool registered = StaticReset::Register([] { calls = nullptr; });
    (void)registered;
    return calls;
}

FileSystemCalls& Calls() {
    FileSystemCalls* calls = Installed();
    return calls != nullptr ? *calls : DurableFile::OperatingSystem();
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare name such as "log.txt" has an empty parent path, which cannot be opened, so "."
    // stands for the current folder.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Writes, syncs and closes an open file; the first failure is the result,
// and the file is closed either way.
std::error_code WriteSyncClose(FileSystemCalls& calls, int handle, std::string_view bytes) {
    std::error_code error;
    if (!bytes.empty()) error = calls.Write(handle, bytes);
    // A failed write skips the sync, and a close error counts only when nothing failed before it.
    if (!error) error = calls.Sync(handle);
    const std::error_code closed = calls.Close(handle);
    return error ? error : closed;
}

}  // namespace

namespace DurableFile {

std::error_code Append(const std::filesystem::path& file, std::string_view record) {
    FileSystemCalls& calls = Calls();
    std::error_code error;
    const int handle = calls.OpenForWriting(file, true, error);
    if (handle < 0) return error;
    return WriteSyncClose(calls, handle, record);
}

std::error_code Clear(const std::filesystem::path& file) {
    FileSystemCalls& calls = Calls();
    std::error_code error;
    const int handle = calls.OpenForWriting(file, false, error);
    if (handle < 0) return error;
    // Opening without append has already emptied the file; with no bytes to write, this only syncs
    // and closes it.
    error = WriteSyncClose(calls, handle, {});
    return error ? error : calls.SyncFolder(FolderOf(file));
}

std::error_code Replace(const std::filesystem::path& file, std::string_view content) {
    FileSystemCalls& calls = Calls();
    // Beside the target, so the rename stays within one folder and replaces the old file in a
    // single step.
    const std::filesystem::path temporary = TemporaryFile(file);
    std::error_code error;
    const int handle = calls.OpenForWriting(temporary, false, error);
    if (handle < 0) return error;
    // Synced before the rename: otherwise a power loss could keep the new
    // name and lose the bytes behind it.
    error = WriteSyncClose(calls, handle, content);
    if (!error) error = calls.Rename(temporary, file);
    if (error) {
        // The result is ignored, because the caller needs the error that stopped the replacement.
        calls.Remove(temporary);
        return error;
    }
    // An error from here comes after the rename: the new content is already under the name, but
    // may not survive a power loss.
    return calls.SyncFolder(FolderOf(file));
}

std::filesystem::path TemporaryFile(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    // += extends the file name itself, giving "a/b.json.tmp"; /= would add a path component.
    temporary += ".tmp";
    return temporary;
}

FileSystemCalls& OperatingSystem() {
    static OperatingSystemCalls calls;
    return calls;
}

void SetFileSystemCalls(FileSystemCalls* calls) { Installed() = calls; }

}  // namespace DurableFile

}  // namespace Engine
