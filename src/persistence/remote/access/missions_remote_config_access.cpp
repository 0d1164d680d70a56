// AbTestController's accessors of the remote records of the missions.
#include "missions/model/daily_missions_remote_info.hpp"
#include "missions/model/mission_action_remote_info.hpp"
#include "missions/model/mission_chapter_list.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"

namespace Persistence {

using namespace remote_detail;

// The list is built from its configuration field once and then shared through State; a constructor
// that throws leaves the slot empty for another try.
auto AbTestController::MissionChapterList() -> Shared<Missions::MissionChapterList> {
    State& s = Caches();
    if (!s.missionChapterList)
        s.missionChapterList = std::make_shared<Missions::MissionChapterList>(Config().mission_chapters_list);
    return s.missionChapterList;
}

// Has no slot in State, so each call parses the text again.
auto AbTestController::MissionActionRemoteInfo() -> Shared<Missions::MissionActionRemoteInfo> {
    return Parse<Missions::MissionActionRemoteInfo>(Config().mission_actions_remote_info, kPackage);
}

// The slot passed here is this record's own; sharing it with another accessor would mix their
// lifetimes.
auto AbTestController::DailyMissionsRemoteInfo() -> Shared<Missions::DailyMissionsRemoteInfo> {
    return Cached(Caches().dailyMissionsRemoteInfo, Config().daily_missions_remote_info, kEngine);
}

}  // namespace Persistence
