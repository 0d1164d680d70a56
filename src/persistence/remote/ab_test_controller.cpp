#include "persistence/remote/ab_test_controller.hpp"

#include <map>

#include "base/idle_rewards_remote_info.hpp"
#include "base/player_base_reward_chest_remote_info.hpp"
#include "base/trading_remote_info.hpp"
#include "combat/clothes_remote_config_list.hpp"
#include "combat/weapon_remote_config_list.hpp"
#include "combat/weapons_slots_remote_info.hpp"
#include "crafting/resource_convert_settings.hpp"
#include "inventory/backpack_info.hpp"
#include "inventory/backpack_interactions_remote_settings.hpp"
#include "inventory/non_removable_backpack_items_remote_info.hpp"
#include "inventory/reward_aid_kit_remote_info.hpp"
#include "inventory/stacks_remote_info.hpp"
#include "level/player_difficulty_info.hpp"
#include "level/zombies_remote_config.hpp"
#include "level_objects/random_level_loot_list.hpp"
#include "level_objects/remote_story_packs_settings.hpp"
#include "missions/daily_missions_remote_info.hpp"
#include "missions/mission_action_remote_info.hpp"
#include "offers/bundles_remote_configs.hpp"
#include "offers/fortune_wheel_remote_info.hpp"
#include "offers/vip_remote_config.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"
#include "persistence/remote/game_remote_config.hpp"
#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"
#include "progression/cartoon_remote_config.hpp"
#include "progression/tutorial_remote_info.hpp"
#include "skills/spell_books_generation_configs.hpp"
#include "world_map/energy_remote_info.hpp"
#include "world_map/map_fog_remote_info.hpp"
#include "world_map/refreshing_locations_settings.hpp"
#include "world_map/temporary_locations_remote_info.hpp"

namespace Persistence {

using remote_detail::Cached;
using remote_detail::Config;
using remote_detail::Parse;

namespace {
constexpr bool kEngine = true;
constexpr bool kPackage = false;
}  // namespace

AbTestController::State& AbTestController::S() {
    static State state;
    // Tests start from a fresh process state, the kept records included.
    static const bool registered = Engine::StaticReset::Register([] { state = State{}; });
    (void)registered;
    return state;
}

void AbTestController::Dispose() {
    State& s = S();
    State fresh;
    fresh.vipRemoteInfo = std::move(s.vipRemoteInfo);
    fresh.cartoonRemoteConfig = std::move(s.cartoonRemoteConfig);
    s = std::move(fresh);
}

std::string AbTestController::LevelsRemoteInfoJson() { return Config().levels_difficulty; }

auto AbTestController::PlayerDifficultyInfo() -> Shared<Level::PlayerDifficultyInfo> {
    return Cached(S().playerDifficultyInfo, Config().player_difficulty_info, kEngine);
}

auto AbTestController::VipRemoteInfo() -> Shared<Vip::Configs::VipRemoteConfig> {
    return Cached(S().vipRemoteInfo, Config().vip_remote_info, kEngine);
}

auto AbTestController::ZombiesRemoteConfig() -> Shared<Level::ZombiesRemoteConfig> {
    return Cached(S().zombiesRemoteConfig, Config().zombies_remote_config, kEngine);
}

auto AbTestController::TemporaryLocationsRemoteInfo() -> Shared<WorldMap::TemporaryLocationsRemoteInfo> {
    return Parse<WorldMap::TemporaryLocationsRemoteInfo>(Config().time_limited_location_settings, kPackage);
}

auto AbTestController::PlayerBaseStorageInfo() -> Shared<Inventory::BackpackInfo> {
    return Parse<Inventory::BackpackInfo>(Config().player_base_storage_info, kPackage);
}

auto AbTestController::ResourceConvertSettings() -> Shared<Crafting::ResourceConvertSettings> {
    return Cached(S().resourceConvertSettings, Config().resource_convert_settings, kPackage);
}

auto AbTestController::RefreshingLocationsSettings() -> Shared<WorldMap::RefreshingLocationsSettings> {
    return Parse<WorldMap::RefreshingLocationsSettings>(Config().refreshing_locations_settings, kPackage);
}

auto AbTestController::BackpackInteractionsRemoteSettings() -> Shared<Inventory::BackpackInteractionsRemoteSettings> {
    return Cached(S().backpackInteractionsRemoteSettings, Config().backpack_interactions_remote_settings, kEngine);
}

auto AbTestController::CartoonRemoteConfig() -> Shared<Progression::CartoonRemoteConfig> {
    return Cached(S().cartoonRemoteConfig, Config().cartoon_remote_config, kPackage);
}

bool AbTestController::IsInteractInAttackZoneEnabled() { return Config().is_interact_in_attack_zone_enabled == 1; }
bool AbTestController::IsSoundsEnabled() { return Config().is_sounds_enabled == 1; }
bool AbTestController::ShouldStackFireModificator() { return Config().should_stack_fire_modificator == 1; }

auto AbTestController::EnergyRemoteInfo() -> Shared<WorldMap::EnergyRemoteInfo> {
    return Parse<WorldMap::EnergyRemoteInfo>(Config().energy_remote_info, kPackage);
}

auto AbTestController::MissionActionRemoteInfo() -> Shared<Missions::MissionActionRemoteInfo> {
    return Parse<Missions::MissionActionRemoteInfo>(Config().mission_actions_remote_info, kPackage);
}

auto AbTestController::WeaponRemoteConfigs() -> Shared<Combat::WeaponRemoteConfigList> {
    return Cached(S().weaponRemoteConfigList, Config().weapons_remote_configs, kEngine);
}

auto AbTestController::ClothesRemoteConfigs() -> Shared<Combat::ClothesRemoteConfigList> {
    return Cached(S().clothesRemoteConfigLists, Config().clothes_remote_configs, kEngine);
}

auto AbTestController::GameRemoteConfig() -> Shared<Persistence::GameRemoteConfig> {
    return Parse<Persistence::GameRemoteConfig>(Config().game_remote_config, kPackage);
}

auto AbTestController::StacksRemoteInfo() -> Shared<Inventory::StacksRemoteInfo> {
    return Parse<Inventory::StacksRemoteInfo>(Config().stacks_remote_info, kPackage);
}

auto AbTestController::FortuneWheelRemoteInfo() -> Shared<FortuneWheel::Models::FortuneWheelRemoteInfo> {
    return Parse<FortuneWheel::Models::FortuneWheelRemoteInfo>(Config().fortune_wheel_remote_info, kEngine);
}

auto AbTestController::TutorialRemoteInfos() -> Shared<Progression::TutorialRemoteInfo> {
    return Parse<Progression::TutorialRemoteInfo>(Config().tutorials_remote_infos, kPackage);
}

auto AbTestController::PlayerBaseRewardChestRemoteInfo() -> Shared<Base::PlayerBaseRewardChestRemoteInfo> {
    return Parse<Base::PlayerBaseRewardChestRemoteInfo>(Config().player_base_reward_chest_remote_info, kEngine);
}

auto AbTestController::SpellBooksGenerationConfigs() -> Shared<Skills::SpellBooksGenerationConfigs> {
    return Parse<Skills::SpellBooksGenerationConfigs>(Config().spell_books_generation_configs, kEngine);
}

auto AbTestController::RewardAidKitRemoteInfo() -> Shared<Inventory::RewardAidKitRemoteInfo> {
    return Parse<Inventory::RewardAidKitRemoteInfo>(Config().reward_aid_kit_remote_info, kPackage);
}

int AbTestController::MissionNumberForCanDeleteFromBackpack() {
    return Config().mission_number_for_can_delete_from_backpack;
}

bool AbTestController::IsTryCraftButtonEnabled() { return Config().is_try_craft_button_enabled == 1; }

auto AbTestController::RandomLevelLootList() -> Shared<LevelObjects::RandomLevelLootList> {
    return Parse<LevelObjects::RandomLevelLootList>(Config().random_level_loot_list, kEngine);
}

auto AbTestController::NonRemovableBackpackItemsRemoteInfo() -> Shared<Inventory::NonRemovableBackpackItemsRemoteInfo> {
    return Cached(S().nonRemovableBackpackItemsRemoteInfo, Config().non_removable_backpack_items_remote_info, kEngine);
}

auto AbTestController::BundlesRemoteConfigs() -> Shared<Offers::BundlesRemoteConfigs> {
    return Cached(S().bundlesRemoteConfigs, Config().offers_remote_configs, kEngine);
}

auto AbTestController::TradingRemoteInfo() -> Shared<Base::TradingRemoteInfo> {
    return Cached(S().tradingRemoteInfo, Config().trading_remote_info, kEngine);
}

auto AbTestController::DailyMissionsRemoteInfo() -> Shared<Missions::DailyMissionsRemoteInfo> {
    return Cached(S().dailyMissionsRemoteInfo, Config().daily_missions_remote_info, kEngine);
}

auto AbTestController::IdleRewardsRemoteInfo() -> Shared<Base::IdleRewardsRemoteInfo> {
    return Cached(S().idleRewardsRemoteInfo, Config().idle_rewards_remote_info, kEngine);
}

bool AbTestController::ShouldUseNewForceOnDeathLogic() { return Config().should_use_new_force_on_death_logic == 1; }
bool AbTestController::ShouldShowRepairAllButton() { return Config().should_show_repair_all_button == 1; }

auto AbTestController::MapFogRemoteInfo() -> Shared<WorldMap::MapFogRemoteInfo> {
    return Cached(S().mapFogRemoteInfo, Config().map_fog_remote_info, kEngine);
}

Units::VignetteRemoteInfo AbTestController::VignetteRemoteInfo() {
    State& s = S();
    if (!s.vignetteRemoteInfo)
        s.vignetteRemoteInfo =
            FyrnJson::GetFromJson(Config().vignette_remote_info, Units::VignetteRemoteInfo{}, kEngine);
    return *s.vignetteRemoteInfo;
}

auto AbTestController::WeaponsSlotsRemoteInfo() -> Shared<Combat::WeaponsSlotsRemoteInfo> {
    return Cached(S().weaponsSlotsRemoteInfo, Config().weapons_slots_remote_info, kEngine);
}

Skills::PlayerAbilitiesConfig AbTestController::PlayerAbilitiesConfigs() {
    return FyrnJson::GetFromJson(Config().skills_configs, Skills::PlayerAbilitiesConfig{}, kEngine);
}

Skills::SpellsConfig AbTestController::SpellsConfig() {
    return FyrnJson::GetFromJson(Config().spells_configs, Skills::SpellsConfig{}, kEngine);
}

bool AbTestController::IsSwapSurvivorsInteractions() { return Config().is_swap_survivors_interactions == 1; }
bool AbTestController::IsDailyMissionsButtonAvailable() { return Config().is_daily_missions_button_available == 1; }
bool AbTestController::IsEquipWeaponTutorialAvailable() { return Config().is_equip_weapon_tutorial_available == 1; }

auto AbTestController::RemoteStoryPacksSettings() -> Shared<LevelObjects::RemoteStoryPacksSettings> {
    return Cached(S().remoteStoryPacksSettings, Config().remote_story_packs_settings, kEngine);
}

std::vector<Inventory::ItemValue> AbTestController::ItemsValuesList() {
    State& s = S();
    if (!s.itemsValuesList)
        s.itemsValuesList = FyrnJson::GetFromJson(Config().items_values_list, Inventory::ItemsValuesList{}, kEngine);
    return s.itemsValuesList->itemsValues;
}

auto AbTestController::ZombieRemoteConfigByUnitKey() -> Shared<std::map<std::string, Level::ZombieRemoteInfo>> {
    State& s = S();
    if (s.zombieRemoteConfigByUnitKey) return s.zombieRemoteConfigByUnitKey;
    // Built completely before it is kept, so no partial map is ever cached.
    auto byUnitKey = std::make_shared<std::map<std::string, Level::ZombieRemoteInfo>>();
    for (const Level::ZombieRemoteInfo& info : ZombiesRemoteConfig()->zombiesRemoteInfos) {
        const std::string& unitKey = info.enemyTypeKey.unitKey;
        if (unitKey.empty()) continue;
        // A unit key listed twice keeps its first entry.
        if (!byUnitKey->emplace(unitKey, info).second)
            Engine::Log::Error("AbTestController: the unit key " + Engine::Log::Printable(unitKey) +
                               " is listed twice in \"zombies_remote_config\"; the first entry stays");
    }
    s.zombieRemoteConfigByUnitKey = byUnitKey;
    return byUnitKey;
}

}  // namespace Persistence
