/*
 * Raises conditions when the story cursor reaches a given mission. Both classes listen to
 * MissionsManager::OnMissionStarted and read the cursor again on each start, ignoring the event's
 * arguments, so the cursor has to be moved before the event is raised.
 */
#include "missions/mission_conditions.hpp"

#include "missions/missions_manager.hpp"

namespace Missions::Conditions {

MissionCondition::MissionCondition(int count) : missionNumber(count) {
    subscription = MissionsManager::OnMissionStarted().Subscribe(
        [this](IMission* mission, MissionChapterInfo* chapter) { OnMissionStarted(mission, chapter); });
}

// The index is 0-based, so a count of 3 passes from index 3, when the fourth mission is current.
bool MissionCondition::IsPassed() const { return MissionsManager::GlobalMissionIndex() >= missionNumber; }

void MissionCondition::OnMissionStarted(IMission* /*mission*/, MissionChapterInfo* /*chapter*/) {
    if (IsPassed()) onPassed.Raise(this);
}

MissionNumberCondition::MissionNumberCondition(Missions::MissionNumber number) : missionNumber(number) {
    // onPassed stays silent in this case, so an owner must also read IsPassed after creating the
    // condition.
    if (IsPassed()) return;
    subscription = MissionsManager::OnMissionStarted().Subscribe(
        [this](IMission* mission, MissionChapterInfo* chapter) { OnMissionStarted(mission, chapter); });
}

void MissionNumberCondition::OnMissionStarted(IMission* /*mission*/, MissionChapterInfo* /*chapter*/) {
    if (!IsPassed()) return;
    // Stop following first: a listener may dispose or release this condition.
    subscription.Reset();
    onPassed.Raise(this);
}

std::unique_ptr<FYRNCommon::Conditions::ICondition> MissionNumberConditionCreator::Create() const {
    return std::make_unique<MissionNumberCondition>(missionNumber);
}

}  // namespace Missions::Conditions
