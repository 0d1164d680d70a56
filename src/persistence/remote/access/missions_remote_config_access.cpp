// The remote-configuration accessor of the story-mission chain, a record
// that parses its own text.
#include "missions/mission_chapter_list.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"

namespace Persistence {

auto AbTestController::MissionChapterList() -> Shared<Missions::MissionChapterList> {
    State& s = S();
    if (!s.missionChapterList)
        s.missionChapterList =
            std::make_shared<Missions::MissionChapterList>(remote_detail::Config().mission_chapters_list);
    return s.missionChapterList;
}

}  // namespace Persistence
