/*
 * Keeps the developer switches and a cached level in one function-local state, and can skip the
 * current story mission. The accessors go through State(), whose first call also registers a reset
 * that puts the fields back to their defaults. None of these static methods touches a
 * DebugController instance, so they need none in the scene.
 */
#include "core/game/debug_controller.hpp"

#include <memory>

#include "level/level.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/i_mission.hpp"
#include "missions/model/mission_chapter_list.hpp"
#include "platform/object/object_api.hpp"
#include "platform/util/static_reset.hpp"

namespace DebugCore {
namespace {

struct DebugState {
    Engine::Ref<::Level::Level> currentLevel;
    bool isFreeBuildings = false;
    bool isAnyCodeCorrect = false;
};

DebugState& State() {
    static DebugState state;
    // A static's initialiser runs once, so the reset is registered a single time however often
    // State() is called.
    static const bool registered = Engine::StaticReset::Register([] { state = DebugState(); });
    (void)registered;
    return state;
}

}  // namespace

::Level::Level* DebugController::CurrentLevel() {
    DebugState& state = State();
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    if (!state.currentLevel) state.currentLevel = Engine::FindFirstObjectByType<::Level::Level>();
    return state.currentLevel.Get();
}

bool DebugController::IsFreeBuildings() { return State().isFreeBuildings; }
void DebugController::SetIsFreeBuildings(bool value) { State().isFreeBuildings = value; }
bool DebugController::IsAnyCodeCorrect() { return State().isAnyCodeCorrect; }
void DebugController::SetIsAnyCodeCorrect(bool value) { State().isAnyCodeCorrect = value; }

void DebugController::SkipCurrentMission() {
    // Held while it completes: completing may move the story on and drop
    // the slot that holds it.
    const Missions::MissionChapterInfo* info = Missions::MissionsManager::CurrentChapterInfo();
    const std::shared_ptr<Missions::IMission> mission = info != nullptr ? info->mission : nullptr;
    if (mission == nullptr) return;
    mission->Complete(true);
    mission->SkippedFromDebug();
}

}  // namespace DebugCore
