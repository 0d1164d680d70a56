/*
 * Picks the folder a scenario saves into: a given path is used as it stands and kept, one the
 * constructor makes is deleted by the destructor.
 */
#include "app/scenario_data_directory.hpp"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Game {

ScenarioDataDirectory::ScenarioDataDirectory(const std::string& given) {
    if (!given.empty()) {
        path_ = given;
        return;
    }
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "hordefall-scenario-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy of the
    // pattern.
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("the scenario's temporary data folder " + pattern +
                                 " cannot be made: " + std::strerror(errno));
    path_ = name.data();
    temporary_ = true;
}

ScenarioDataDirectory::~ScenarioDataDirectory() {
    if (!temporary_) return;
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace Game
