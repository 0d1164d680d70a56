/*
 * Enters the player base's settings assets and behaviour components into the engine's registries,
 * pairing a C++ type with a "Base."-prefixed text name. The types split into two kinds:
 * configuration records go through RegisterSettingsAsset, while components such as the popup
 * controllers and RemoteTransformPoint go through RegisterComponent. Nothing is created or loaded
 * here, so the function has to run before data that names these types is read.
 */
#include "base/base_types.hpp"

#include "base/building_popups.hpp"
#include "base/model/buildings_infos.hpp"
#include "base/model/bunker_config.hpp"
#include "base/model/horde_siege_config.hpp"
#include "base/model/player_base_reward_chest_config.hpp"
#include "base/model/survivors_data.hpp"
#include "base/model/trading_common_data.hpp"
#include "base/player_base_upgradable_object_unit_component.hpp"
#include "base/remote_transform_point.hpp"
#include "base/upgradable_object_unit_component.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Base {

void RegisterBaseTypes() {
    Engine::RegisterSettingsAsset<BuildingsInfos>("Base.BuildingsInfos");
    Engine::RegisterSettingsAsset<BunkerConfig>("Base.BunkerConfig");
    Engine::RegisterSettingsAsset<HordeSiegeConfig>("Base.HordeSiegeConfig");
    Engine::RegisterSettingsAsset<SurvivorsData>("Base.SurvivorsData");
    Engine::RegisterSettingsAsset<PlayerBaseRewardChestConfig>("Base.PlayerBaseRewardChestConfig");
    Engine::RegisterSettingsAsset<TradingCommonData>("Base.TradingCommonData");
    // The text is the name data uses for the component, independent of the C++ identifier.
    // Renaming the class alone keeps existing data valid; changing the string does not.
    Engine::RegisterComponent<UpgradableObjectUnitComponent>("Base.UpgradableObjectUnitComponent");
    Engine::RegisterComponent<ShowBuildingWindowTrigger>("Base.ShowBuildingWindowTrigger");
    Engine::RegisterComponent<CustomBuildingPopUpController>("Base.CustomBuildingPopUpController");
    Engine::RegisterComponent<PlayerBaseUpgradableObjectUnitComponent>("Base.PlayerBaseUpgradableObjectUnitComponent");
    Engine::RegisterComponent<PlayerBaseUpgradeBuildingPopUpController>(
        "Base.PlayerBaseUpgradeBuildingPopUpController");
    Engine::RegisterComponent<UpgradeBuildingPopUpController>("Base.UpgradeBuildingPopUpController");
    Engine::RegisterComponent<ShowRadioWindow>("Base.ShowRadioWindow");
    Engine::RegisterComponent<RemoteTransformPoint>("Base.RemoteTransformPoint");
}

}  // namespace Base
