#include "base/base_types.hpp"

#include "base/building_info.hpp"
#include "base/buildings_infos.hpp"
#include "base/bunker_config.hpp"
#include "base/horde_siege_config.hpp"
#include "base/player_base_reward_chest_config.hpp"
#include "base/survivors_data.hpp"
#include "base/trading_common_data.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Base {

void RegisterBaseTypes() {
    Engine::RegisterRecord<Buildings::BuildingInfo, Buildings::IBuildingInfo>("Buildings.BuildingInfo");
    Engine::RegisterSettingsAsset<BuildingsInfos>("Base.BuildingsInfos");
    Engine::RegisterSettingsAsset<BunkerConfig>("Base.BunkerConfig");
    Engine::RegisterSettingsAsset<HordeSiegeConfig>("Base.HordeSiegeConfig");
    Engine::RegisterSettingsAsset<SurvivorsData>("Base.SurvivorsData");
    Engine::RegisterSettingsAsset<PlayerBaseRewardChestConfig>("Base.PlayerBaseRewardChestConfig");
    Engine::RegisterSettingsAsset<TradingCommonData>("Base.TradingCommonData");
}

}  // namespace Base
