/*
 * Registers the mission types with the engine under fixed text names, each by the call for its
 * kind: record, settings asset or component.
 */
#include "missions/missions_types.hpp"

#include "core/conditions/condition.hpp"
#include "missions/mission_conditions.hpp"
#include "missions/model/daily_missions_config.hpp"
#include "missions/rewards/item_reward_view.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/widgets/ui_animated_element.hpp"

namespace Missions {

void RegisterMissionsTypes() {
    // The second type argument is the base, IConditionCreator, under which the concrete creator is
    // registered. The name is a separate string, so renaming the class doesn't change it.
    Engine::RegisterRecord<Conditions::MissionNumberConditionCreator,
                           FYRNCommon::Conditions::Creators::IConditionCreator>(
        "Missions.Conditions.MissionNumberConditionCreator");
    Engine::RegisterSettingsAsset<DailyMissionsConfig>("Missions.DailyMissionsConfig");
    Engine::RegisterComponent<ItemRewardView>("Missions.ItemRewardView");
}

}  // namespace Missions
