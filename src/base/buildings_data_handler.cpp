/*
 * Keeps building levels in one process-wide map that is handed out by copy and replaced as a
 * whole, so editing a returned map leaves the stored levels untouched.
 */
#include "base/buildings_data_handler.hpp"

#include "platform/util/static_reset.hpp"

namespace Base {
namespace {

std::map<std::string, int>& Levels() {
    static std::map<std::string, int> levels;
    static const bool registered = Engine::StaticReset::Register([] { levels.clear(); });
    (void)registered;
    return levels;
}

}  // namespace

std::map<std::string, int> BuildingsDataHandler::GetAllBuildingsCurrentData() { return Levels(); }
void BuildingsDataHandler::SetBuildingsLevels(std::map<std::string, int> levels) { Levels() = std::move(levels); }

}  // namespace Base
