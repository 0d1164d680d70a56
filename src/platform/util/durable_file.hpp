#pragma once
// DurableFile: writing the files that must survive a power loss or a crash
// of the system, not only a killed process. A killed process leaves its
// written bytes in the system's cache, which reaches the disk anyway; a
// power loss loses every write not yet synced, and may tear the sector it
// was writing. So each write here syncs what it promises before it returns:
//
// - Append: one record (a line) in one write, then the file is synced. A
//   power loss during it leaves that record missing or torn at the file's
//   end; the records before it were synced and stay whole. A file that
//   Append makes is not synced into its folder: make it with Clear first.
// - Clear: the file is emptied (made when missing), synced, and so is its
//   folder, so the empty file is there after a power loss.
// - Replace: the new content goes to "<file>.tmp" beside the file, which is
//   synced, renamed over the file, and then the folder is synced. A power
//   loss at any point leaves the old content or the new one, whole; at
//   worst a leftover "<file>.tmp", which the next Replace overwrites. A
//   failed step removes the temporary file, and the old file stays.
//
// Every call goes through FileSystemCalls: the operating system's (POSIX)
// unless another set is installed (the tests' crash-simulating file
// system, which wraps the operating system's).
#include <filesystem>
#include <string_view>
#include <system_error>

namespace Engine {

class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;
    // Opens a file for writing, making it when missing: emptied, or with
    // every write going to its end when `append`. -1 (and `error`) on
    // failure; the operating system's calls open only a regular file (or a
    // link to one), without waiting: a FIFO, a device or a folder at the
    // name fails at once (invalid_argument).
    virtual int OpenForWriting(const std::filesystem::path& file, bool append, std::error_code& error) = 0;
    // Writes all the bytes (retrying short writes).
    virtual std::error_code Write(int handle, std::string_view bytes) = 0;
    // Syncs the file's data to the disk.
    virtual std::error_code Sync(int handle) = 0;
    virtual std::error_code Close(int handle) = 0;
    virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual std::error_code Remove(const std::filesystem::path& file) = 0;
    // Syncs the folder's entries (made, renamed and removed files).
    virtual std::error_code SyncFolder(const std::filesystem::path& folder) = 0;
};

namespace DurableFile {

std::error_code Append(const std::filesystem::path& file, std::string_view record);
std::error_code Clear(const std::filesystem::path& file);
std::error_code Replace(const std::filesystem::path& file, std::string_view content);
// The temporary file Replace writes beside `file`.
std::filesystem::path TemporaryFile(const std::filesystem::path& file);

// The operating system's calls.
FileSystemCalls& OperatingSystem();
// The calls every write above makes; null puts the operating system's back.
// The caller keeps `calls` alive while installed.
void SetFileSystemCalls(FileSystemCalls* calls);

}  // namespace DurableFile

}  // namespace Engine
