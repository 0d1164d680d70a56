#pragma once
// NativeShare: the device's share facility, which lets the player send a
// file elsewhere. Here it is a stand-in: a share records the file's path,
// in order, and logs "NativeShare: shared <path>"; it opens nothing. A
// share of an empty path is refused with one error. A reset forgets the
// shares.
#include <filesystem>
#include <vector>

namespace Engine {

class NativeShare {
public:
    // Returns whether the file was handed over.
    static bool ShareFile(const std::filesystem::path& file);
    static const std::vector<std::filesystem::path>& SharedFiles();
};

}  // namespace Engine
