#pragma once
// NuvoKitGameConfig: the SDK's game-configuration record, the 53 remote
// values that tune the game, named exactly by their remote keys: 43 texts
// (nearly all JSON) and 10 integers. A new record has every text empty and
// every integer 0, except should_stack_fire_modificator, which is 1.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

namespace NuvoKit {

namespace detail {
// The reflection describes at most 52 fields in one list, so the first 27
// sit in a base; the field order of the record is unchanged.
struct NuvoKitGameConfigHead {
    std::string level_locations_infos;
    std::string mission_chapters_list;
    std::string levels_difficulty;
    std::string player_difficulty_info;
    std::string vip_remote_info;
    std::string zombies_remote_config;
    std::string time_limited_location_settings;
    std::string player_base_storage_info;
    std::string crafted_items_remote_settings;
    std::string building_remote_info_list;
    std::string resource_convert_settings;
    std::string refreshing_locations_settings;
    std::string backpack_interactions_remote_settings;
    std::string cartoon_remote_config;
    std::int32_t is_interact_in_attack_zone_enabled = 0;
    std::int32_t is_sounds_enabled = 0;
    std::int32_t should_stack_fire_modificator = 1;
    std::string energy_remote_info;
    std::string mission_actions_remote_info;
    std::string player_skills_remote_settings;
    std::string weapons_remote_configs;
    std::string clothes_remote_configs;
    std::string game_remote_config;
    std::string stacks_remote_info;
    std::string fortune_wheel_remote_info;
    std::string tutorials_remote_infos;
    std::string siege_horde_remoteInfo;
};
BOOST_DESCRIBE_STRUCT(NuvoKitGameConfigHead, (),
                      (level_locations_infos, mission_chapters_list, levels_difficulty, player_difficulty_info,
                       vip_remote_info, zombies_remote_config, time_limited_location_settings, player_base_storage_info,
                       crafted_items_remote_settings, building_remote_info_list, resource_convert_settings,
                       refreshing_locations_settings, backpack_interactions_remote_settings, cartoon_remote_config,
                       is_interact_in_attack_zone_enabled, is_sounds_enabled, should_stack_fire_modificator,
                       energy_remote_info, mission_actions_remote_info, player_skills_remote_settings,
                       weapons_remote_configs, clothes_remote_configs, game_remote_config, stacks_remote_info,
                       fortune_wheel_remote_info, tutorials_remote_infos, siege_horde_remoteInfo))
}  // namespace detail

struct NuvoKitGameConfig : detail::NuvoKitGameConfigHead {
    std::string player_base_reward_chest_remote_info;
    std::string spell_books_generation_configs;
    std::string reward_aid_kit_remote_info;
    std::string bunker_remote_settings;
    std::int32_t mission_number_for_can_delete_from_backpack = 0;
    std::int32_t is_try_craft_button_enabled = 0;
    std::string random_level_loot_list;
    std::string ignore_level_overridings_remote_info;
    std::string non_removable_backpack_items_remote_info;
    std::string offers_remote_configs;
    std::string trading_remote_info;
    std::string daily_missions_remote_info;
    std::string idle_rewards_remote_info;
    std::string remote_change_level_objects;
    std::int32_t should_use_new_force_on_death_logic = 0;
    std::int32_t should_show_repair_all_button = 0;
    std::string map_fog_remote_info;
    std::string vignette_remote_info;
    std::string weapons_slots_remote_info;
    std::string skills_configs;
    std::string spells_configs;
    std::int32_t is_swap_survivors_interactions = 0;
    std::int32_t is_daily_missions_button_available = 0;
    std::int32_t is_equip_weapon_tutorial_available = 0;
    std::string remote_story_packs_settings;
    std::string items_values_list;
};
BOOST_DESCRIBE_STRUCT(NuvoKitGameConfig, (detail::NuvoKitGameConfigHead),
                      (player_base_reward_chest_remote_info, spell_books_generation_configs, reward_aid_kit_remote_info,
                       bunker_remote_settings, mission_number_for_can_delete_from_backpack, is_try_craft_button_enabled,
                       random_level_loot_list, ignore_level_overridings_remote_info,
                       non_removable_backpack_items_remote_info, offers_remote_configs, trading_remote_info,
                       daily_missions_remote_info, idle_rewards_remote_info, remote_change_level_objects,
                       should_use_new_force_on_death_logic, should_show_repair_all_button, map_fog_remote_info,
                       vignette_remote_info, weapons_slots_remote_info, skills_configs, spells_configs,
                       is_swap_survivors_interactions, is_daily_missions_button_available,
                       is_equip_weapon_tutorial_available, remote_story_packs_settings, items_values_list))

}  // namespace NuvoKit
