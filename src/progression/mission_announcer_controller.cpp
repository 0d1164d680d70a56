/*
 * Keeps the announcer's flags and hint counter in one function-local record that the static
 * accessors share through State(), so a reset restores them together.
 */
#include "progression/mission_announcer_controller.hpp"

#include "platform/util/static_reset.hpp"

namespace Progression {
namespace {

struct AnnouncerState {
    bool isAfterRevive = false;
    bool isShowHintEnabled = true;
    int autoHintRequests = 0;
};

AnnouncerState& State() {
    static AnnouncerState state;
    // Runs once, on the first State() call; the callback assigns a fresh record, so hints are
    // enabled again and the request count returns to 0.
    static const bool registered = Engine::StaticReset::Register([] { state = AnnouncerState{}; });
    (void)registered;
    return state;
}

}  // namespace

bool MissionAnnouncerController::IsAfterRevive() { return State().isAfterRevive; }
void MissionAnnouncerController::SetIsAfterRevive(bool value) { State().isAfterRevive = value; }

bool MissionAnnouncerController::IsShowHintEnabled() { return State().isShowHintEnabled; }
void MissionAnnouncerController::SetIsShowHintEnabled(bool value) { State().isShowHintEnabled = value; }
void MissionAnnouncerController::ShowAutoHint() { ++State().autoHintRequests; }
int MissionAnnouncerController::AutoHintRequests() { return State().autoHintRequests; }

}  // namespace Progression
