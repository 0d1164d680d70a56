/*
 * Ties the settings assets and components of this folder to the string names under which the
 * engine's content registration lists them. RegisterLevelTypes runs straight through, one call per
 * type, with the two settings assets ahead of the components. In each call the template argument
 * picks the C++ class and the string gives its registered name. The function keeps no state and
 * returns nothing.
 */
#include "level/level_types.hpp"

#include "combat/physics/collision_checker.hpp"
#include "combat/weapon.hpp"
#include "level/base_level_manager.hpp"
#include "level/game_level_manager.hpp"
#include "level/hologram_controller.hpp"
#include "level/in_game_notification_manager.hpp"
#include "level/layer_changer.hpp"
#include "level/level.hpp"
#include "level/level_object_link_holder.hpp"
#include "level/look_at_camera.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/enemies_config.hpp"
#include "level/player_base_level_manager.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level/presets/occlusion_field.hpp"
#include "level/presets/weapon_preset.hpp"
#include "level/shader_properties_setter.hpp"
#include "level/world_camera_ui_connector.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"

namespace Level {

// Each name is the class name behind the prefix "Level.". The names are plain strings that the
// compiler does not compare with the classes, so renaming a class leaves its registered name as it
// was.
void RegisterLevelTypes() {
    Engine::RegisterSettingsAsset<AllLevelsSettings>("Level.AllLevelsSettings");
    Engine::RegisterSettingsAsset<EnemiesConfig>("Level.EnemiesConfig");
    Engine::RegisterComponent<GameLevelManager>("Level.GameLevelManager");
    Engine::RegisterComponent<InGameNotificationManager>("Level.InGameNotificationManager");
    Engine::RegisterComponent<ShaderPropertiesSetter>("Level.ShaderPropertiesSetter");
    Engine::RegisterComponent<LevelObjectLinkHolder>("Level.LevelObjectLinkHolder");
    Engine::RegisterComponent<OcclusionField>("Level.OcclusionField");
    Engine::RegisterComponent<PlayerBaseLevelManager>("Level.PlayerBaseLevelManager");
    Engine::RegisterComponent<EnemyPreset>("Level.EnemyPreset");
    Engine::RegisterComponent<WeaponPreset>("Level.WeaponPreset");
    // Within this namespace the bare word Level means the class, not the namespace, so its
    // registered name comes out as Level.Level.
    Engine::RegisterComponent<Level>("Level.Level");
    Engine::RegisterComponent<BaseLevelManager>("Level.BaseLevelManager");
    Engine::RegisterComponent<LayerChanger>("Level.LayerChanger");
    Engine::RegisterComponent<HologramController>("Level.HologramController");
    Engine::RegisterComponent<LookAtCamera>("Level.LookAtCamera");
    Engine::RegisterComponent<WorldCameraUiConnector>("Level.WorldCameraUiConnector");
}

}  // namespace Level
