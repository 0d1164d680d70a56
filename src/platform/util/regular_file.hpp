#pragma once
// Reading and writing files at names that other hands may have chosen.
//
// ReadRegularFile: the bytes of a file that other hands may have placed (a
// file of the data folder, a content file). Only a regular file is read (a
// symbolic link to one is followed): a FIFO would block the reader for
// ever, and a device such as /dev/zero never ends, so they, folders and
// every other kind of file are refused without reading. A file longer than
// maxBytes is refused too.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

struct RegularFileRead {
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Missing;
    std::string text;    // the bytes, when read
    std::string reason;  // why not, for the log
    bool ok() const { return status == Status::Read; }
};

RegularFileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

// WriteRegularFile: writes the bytes to a regular file (made when missing,
// emptied when there; a symbolic link to one is followed) and to nothing
// else: a FIFO, a device such as /dev/full, a folder or any other kind of
// file at the name is refused without waiting and without writing. Every
// byte is written and the file closed; the answer is empty when all of it
// went well, else why not (a full disk, a refused name), for the log.
std::string WriteRegularFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Engine
