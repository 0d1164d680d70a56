/*
 * Holds one process-wide flag that a registered reset returns to false.
 */
#include "level/first_level_creation_controller.hpp"

#include "platform/util/static_reset.hpp"

namespace Level {
namespace {

bool& Flag() {
    static bool flag = false;
    // A static initialiser runs once, so repeated calls register a single reset.
    static const bool registered = Engine::StaticReset::Register([] { flag = false; });
    (void)registered;
    return flag;
}

}  // namespace

bool FirstLevelCreationController::IsFirstLevelCreation() { return Flag(); }
void FirstLevelCreationController::SetIsFirstLevelCreation(bool value) { Flag() = value; }

}  // namespace Level
