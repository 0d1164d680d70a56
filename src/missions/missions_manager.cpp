#include "missions/missions_manager.hpp"

#include "core/story/story_cursor.hpp"
#include "platform/util/static_reset.hpp"

namespace Missions {

Engine::Event<IMission*, MissionChapterInfo*>& MissionsManager::OnMissionStarted() {
    static Engine::Event<IMission*, MissionChapterInfo*> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

int MissionsManager::GlobalMissionIndex() { return StoryCursor::GlobalMissionIndex(); }
int MissionsManager::CurrentChapterIndex() { return StoryCursor::ChapterIndex(); }
int MissionsManager::CurrentMissionIndex() { return StoryCursor::MissionIndex(); }

void MissionsManager::SetCursor(int chapterIndex, int missionIndex, int globalMissionIndex) {
    StoryCursor::Set(chapterIndex, missionIndex, globalMissionIndex);
}

}  // namespace Missions
