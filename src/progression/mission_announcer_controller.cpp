#include "progression/mission_announcer_controller.hpp"

#include "platform/util/static_reset.hpp"

namespace Progression {
namespace {

bool& AfterRevive() {
    static bool isAfterRevive = false;
    static const bool registered = Engine::StaticReset::Register([] { isAfterRevive = false; });
    (void)registered;
    return isAfterRevive;
}

}  // namespace

bool MissionAnnouncerController::IsAfterRevive() { return AfterRevive(); }
void MissionAnnouncerController::SetIsAfterRevive(bool value) { AfterRevive() = value; }

}  // namespace Progression
