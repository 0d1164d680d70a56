#include "missions/missions_types.hpp"

#include "missions/conditions/mission_conditions.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Missions {

void RegisterMissionsTypes() {
    Engine::RegisterRecord<Conditions::MissionNumberConditionCreator, FYRNCommon::Conditions::Creators::IConditionCreator>(
        "Missions.Conditions.MissionNumberConditionCreator");
}

}  // namespace Missions
