#include "missions/missions_manager.hpp"

#include "platform/util/static_reset.hpp"

namespace Missions {
namespace {

struct Cursor {
    int chapterIndex = 0;
    int missionIndex = 0;
    int globalMissionIndex = 0;
};

Cursor& State() {
    static Cursor cursor;
    static const bool registered = Engine::StaticReset::Register([] { cursor = Cursor{}; });
    (void)registered;
    return cursor;
}

}  // namespace

Engine::Event<IMission*, MissionChapterInfo*>& MissionsManager::OnMissionStarted() {
    static Engine::Event<IMission*, MissionChapterInfo*> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

int MissionsManager::GlobalMissionIndex() { return State().globalMissionIndex; }
int MissionsManager::CurrentChapterIndex() { return State().chapterIndex; }
int MissionsManager::CurrentMissionIndex() { return State().missionIndex; }

void MissionsManager::SetCursor(int chapterIndex, int missionIndex, int globalMissionIndex) {
    State() = Cursor{chapterIndex, missionIndex, globalMissionIndex};
}

}  // namespace Missions
