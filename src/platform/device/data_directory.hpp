#pragma once
// DataDirectory: the folder of the user's saved data (the key-value store,
// and later files kept beside it). By default $XDG_DATA_HOME/hordefall, or
// ~/.local/share/hordefall when XDG_DATA_HOME is not set (or not absolute);
// the runner's --data-dir flag or a test sets another one.
#include <filesystem>

namespace Engine {

class DataDirectory {
public:
    static std::filesystem::path Path();
    // Overrides the folder; an empty path restores the default.
    static void Set(std::filesystem::path path);
    static std::filesystem::path Default();
};

}  // namespace Engine
