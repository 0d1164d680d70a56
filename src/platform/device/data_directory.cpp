/*
 * Works out the data folder afresh on each call: the folder given to Set if there is one, else the
 * default from the environment.
 */
#include "platform/device/data_directory.hpp"

#include <cstdlib>

#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path path;
    static const bool registered = StaticReset::Register([] { path.clear(); });
    (void)registered;
    return path;
}

}  // namespace

std::filesystem::path DataDirectory::Default() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "hordefall";
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the folder is relative to the working directory:
    // ./.local/share/hordefall.
    std::filesystem::path base = home != nullptr && *home != '\0' ? std::filesystem::path(home) : ".";
    return base / ".local" / "share" / "hordefall";
}

std::filesystem::path DataDirectory::Path() {
    const std::filesystem::path& path = Override();
    return path.empty() ? Default() : path;
}

// Follows an override: after Set("/tmp/x") this is /tmp/x/cache.
std::filesystem::path DataDirectory::TemporaryCachePath() { return Path() / "cache"; }

void DataDirectory::Set(std::filesystem::path path) { Override() = std::move(path); }

}  // namespace Engine
