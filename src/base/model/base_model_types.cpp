#include "base/model/base_model_types.hpp"

#include "base/model/building_info.hpp"
#include "base/model/buildings_infos.hpp"
#include "base/model/bunker_config.hpp"
#include "base/model/horde_siege_config.hpp"
#include "base/model/player_base_reward_chest_config.hpp"
#include "base/model/survivors_data.hpp"
#include "base/model/trading_common_data.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Base {

void RegisterBaseModelTypes() {
    Engine::RegisterRecord<Buildings::BuildingInfo, Buildings::IBuildingInfo>("Buildings.BuildingInfo");
}

}  // namespace Base
