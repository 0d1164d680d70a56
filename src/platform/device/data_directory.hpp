#pragma once
// DataDirectory: the folder of the user's saved data (the key-value store,
// and later files kept beside it). By default $XDG_DATA_HOME/hordefall, or
// ~/.local/share/hordefall when XDG_DATA_HOME is not set (or not absolute);
// the runner's --data-dir flag or a test sets another one.
//
// TemporaryCachePath: the application's temporary cache folder, "cache"
// under the data folder, for files the game writes to hand over (a shared
// log). It is not made until someone writes there; its files may be
// dropped at any time between runs.
#include <filesystem>

namespace Engine {

class DataDirectory {
public:
    static std::filesystem::path Path();
    // Overrides the folder; an empty path restores the default.
    static void Set(std::filesystem::path path);
    static std::filesystem::path Default();
    static std::filesystem::path TemporaryCachePath();
};

}  // namespace Engine
