#include "missions/missions_manager.hpp"

#include "missions/mission_chapter_list.hpp"
#include "platform/util/static_reset.hpp"

namespace Missions {
namespace {

struct Cursor {
    int chapterIndex = 0;
    int missionIndex = 0;
    int globalMissionIndex = 0;
    int completedMissionsCount = 0;
    std::shared_ptr<const MissionChapterInfo> currentChapterInfo;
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
    Cursor& cursor = State();
    cursor.chapterIndex = chapterIndex;
    cursor.missionIndex = missionIndex;
    cursor.globalMissionIndex = globalMissionIndex;
}

int MissionsManager::CompletedMissionsCount() { return State().completedMissionsCount; }
void MissionsManager::SetCompletedMissionsCount(int count) { State().completedMissionsCount = count; }

const MissionChapterInfo* MissionsManager::CurrentChapterInfo() { return State().currentChapterInfo.get(); }
void MissionsManager::SetCurrentChapterInfo(std::shared_ptr<const MissionChapterInfo> chapterInfo) {
    State().currentChapterInfo = std::move(chapterInfo);
}

}  // namespace Missions
