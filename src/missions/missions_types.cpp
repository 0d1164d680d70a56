#include "missions/missions_types.hpp"

#include "missions/conditions/mission_conditions.hpp"
#include "missions/daily_missions_config.hpp"
#include "platform/resources/content_reader.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Missions {

void RegisterMissionsTypes() {
    Engine::RegisterRecord<Conditions::MissionNumberConditionCreator,
                           FYRNCommon::Conditions::Creators::IConditionCreator>(
        "Missions.Conditions.MissionNumberConditionCreator");
    Engine::RegisterSettingsAsset<DailyMissionsConfig>("Missions.DailyMissionsConfig");
}

}  // namespace Missions
