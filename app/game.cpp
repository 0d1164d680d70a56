/*
 * Starts and ends a run of the game. Prepare checks the content folder, registers the types
 * through RegisterAllTypes, and only then points the platform at the folder and applies the scene
 * list and physics settings. RegisterAllTypes finishes with ConnectServices, which adds the input
 * scripts' commands, so a caller of Prepare needs neither of them separately. These functions keep
 * no state themselves: what they set up lives in the platform and the subsystems. Quit ends the
 * run and turns the state of the saved data into an exit status.
 */
#include "app/game.hpp"

#include <stdexcept>
#include <system_error>

#include "app/console_commands.hpp"
#include "app/device_commands.hpp"
#include "app/installers/application_installer.hpp"
#include "app/installers/game_installer.hpp"
#include "app/installers/universal_installer.hpp"
#include "app/scene_commands.hpp"
#include "base/base_types.hpp"
#include "base/model/base_model_types.hpp"
#include "behaviour/ai/run_direction.hpp"
#include "behaviour/behaviour_types.hpp"
#include "behaviour/bots/bots_types.hpp"
#include "behaviour/model/behaviour_model_types.hpp"
#include "behaviour/unit_ui/ads_loot_ui_view.hpp"
#include "behaviour/unit_ui/modificators_on_unit_group_view.hpp"
#include "behaviour/unit_ui/unit_object_ui.hpp"
#include "combat/ads_weapon_ui.hpp"
#include "combat/attacks/combat_attacks_types.hpp"
#include "combat/attacks/damage_over_time_zone_collider.hpp"
#include "combat/combat_types.hpp"
#include "combat/equipment/combat_equipment_types.hpp"
#include "combat/model/combat_model_types.hpp"
#include "combat/modificators/modificators_types.hpp"
#include "combat/objects/combat_objects_types.hpp"
#include "combat/physics/combat_physics_types.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "combat/weapon_components/weapon_components_types.hpp"
#include "core/core_types.hpp"
#include "core/game/core_game_types.hpp"
#include "core/model/common_objects_data.hpp"
#include "core/runtime/core_runtime_types.hpp"
#include "crafting/crafting_types.hpp"
#include "crafting/model/crafting_model_types.hpp"
#include "inventory/currency_on_kill/inventory_currency_on_kill_types.hpp"
#include "inventory/inventory_types.hpp"
#include "level/camera/level_camera_types.hpp"
#include "level/controllers/level_controllers_types.hpp"
#include "level/events/level_events_types.hpp"
#include "level/level.hpp"
#include "level/level_types.hpp"
#include "level/model/level_model_types.hpp"
#include "level/model/level_records.hpp"
#include "level/objects/level_base_links_types.hpp"
#include "level/objects/objects_types.hpp"
#include "level_objects/level_objects_types.hpp"
#include "level_objects/vehicle/vehicle_types.hpp"
#include "level_objects/zones/zones_types.hpp"
#include "missions/missions_types.hpp"
#include "offers/model/offers_model_types.hpp"
#include "offers/offers_types.hpp"
#include "persistence/persistence_types.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/device/application.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/physics_settings.hpp"
#include "platform/platform.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "progression/progression_types.hpp"
#include "skills/skills_types.hpp"
#include "ui/bubbles/ui_bubbles_types.hpp"
#include "ui/currency/ui_currency_types.hpp"
#include "ui/hud/ui_hud_types.hpp"
#include "ui/rewards/ui_rewards_types.hpp"
#include "ui/ui_animation_types.hpp"
#include "ui/ui_types.hpp"
#include "ui/ui_widget_types.hpp"
#include "units/main_character.hpp"
#include "units/model/units_model_types.hpp"
#include "units/sounds/units_sounds_types.hpp"
#include "units/stats/units_stats_types.hpp"
#include "units/unit_body_types.hpp"
#include "units/unit_components_types.hpp"
#include "units/unit_damage_types.hpp"
#include "units/units_types.hpp"
#include "windows/windows_types.hpp"
#include "world_map/linked_ui/base_world_position_linked_ui_element.hpp"
#include "world_map/map/map_types.hpp"
#include "world_map/world_map_types.hpp"

namespace Game {

// Each subsystem lists its own types behind its Register call. Prepare has no other registration
// step, so a group of types whose call is missing here stays unregistered for the run.
void RegisterAllTypes() {
    // Comes before the registrations, which build on the platform.
    Engine::Platform::Initialize();
    Core::RegisterCoreTypes();
    Level::RegisterLevelCameraTypes();
    UI::RegisterUiTypes();
    UI::RegisterUiAnimationTypes();
    UI::RegisterUiWidgetTypes();
    Core::RegisterCoreRuntimeTypes();
    UI::RegisterUiHudTypes();
    Units::RegisterUnitsStatsTypes();
    Core::RegisterCoreGameTypes();
    Units::RegisterUnitsTypes();
    Units::RegisterUnitBodyTypes();
    Units::RegisterUnitDamageTypes();
    Units::RegisterUnitComponentsTypes();
    Units::RegisterUnitsSoundsTypes();
    Combat::RegisterCombatPhysicsTypes();
    Combat::RegisterCombatEquipmentTypes();
    Inventory::RegisterInventoryCurrencyOnKillTypes();
    Units::RegisterUnitsModelTypes();
    Behaviour::RegisterBehaviourModelTypes();
    Combat::RegisterCombatModelTypes();
    Level::RegisterLevelTypes();
    Level::RegisterLevelObjectsControllerTypes();
    Level::RegisterLevelControllersTypes();
    Level::RegisterLevelEventsTypes();
    Level::RegisterLevelBaseLinksTypes();
    Level::RegisterLevelModelTypes();
    LevelObjects::RegisterLevelObjectsTypes();
    LevelObjects::RegisterZonesTypes();
    LevelObjects::RegisterVehicleTypes();
    Combat::RegisterCombatTypes();
    Combat::RegisterCombatAttacksTypes();
    Combat::RegisterCombatObjectsTypes();
    Combat::RegisterWeaponComponentsTypes();
    Combat::RegisterModificatorsTypes();
    Behaviour::RegisterBehaviourTypes();
    Behaviour::RegisterBotsTypes();
    WorldMap::RegisterWorldMapTypes();
    WorldMap::RegisterMapTypes();
    UI::RegisterUiBubblesTypes();
    Progression::RegisterProgressionTypes();
    Level::RegisterLevelRecords();
    Offers::RegisterOffersModelTypes();
    Offers::RegisterOffersTypes();
    Persistence::RegisterPersistenceTypes();
    Missions::RegisterMissionsTypes();
    UI::RegisterUiRewardsTypes();
    Base::RegisterBaseModelTypes();
    Base::RegisterBaseTypes();
    Crafting::RegisterCraftingModelTypes();
    Crafting::RegisterCraftingTypes();
    Inventory::RegisterInventoryTypes();
    UI::RegisterUiCurrencyTypes();
    Skills::RegisterSkillsTypes();
    Windows::RegisterWindowsTypes();
    // Core's common objects settings name components of other subsystems;
    // their reader is made here, where those components are complete.
    Engine::RegisterSettingsAsset<Core::CommonObjectsData>("Core.CommonObjectsData");
    // The installers reach every subsystem: they are registered here.
    Engine::RegisterComponent<ApplicationInstaller>("Game.ApplicationInstaller");
    // The string is the registered name and does not follow the C++ class: renaming the class
    // leaves "Game.UniversalInstaller" as it is, while editing the string changes the name the
    // type is registered under.
    Engine::RegisterComponent<UniversalInstaller>("Game.UniversalInstaller");
    Engine::RegisterComponent<GameInstaller>("Game.GameInstaller");
    Engine::RegisterComponent<MapInstaller>("Game.MapInstaller");
    // Runs last, so whoever calls RegisterAllTypes has the script commands too. Calling
    // ConnectServices again afterwards would register the same commands a second time.
    ConnectServices();
}

void ConnectServices() {
    // The developer console's command of the input scripts.
    RegisterConsoleCommands();
    // The device's pause, resume and quit lines of the input scripts.
    RegisterDeviceCommands();
    // The scene change of the input scripts.
    RegisterSceneCommands();
}

// The order matters: the folder is tested before anything global changes, the types are registered
// before content is read, and the root is set before the readers that take no path. If a later
// step throws, what the earlier ones registered or set stays in place, as nothing here undoes it.
void Prepare(const std::filesystem::path& contentRoot) {
    std::error_code ec;
    // With an error_code, is_directory answers false instead of throwing when the path cannot be
    // examined, so that case ends in the same runtime_error. A path to an ordinary file is
    // reported with "is no folder"; an absent path, or one that exists cannot examine either, with
    // "does not exist".
    if (!std::filesystem::is_directory(contentRoot, ec))
        throw std::runtime_error("the content folder " + Engine::Log::Printable(contentRoot.string(), 400) +
                                 (std::filesystem::exists(contentRoot, ec) ? " is no folder" : " does not exist"));
    RegisterAllTypes();
    // ReadBuildList below is given no path and relies on this root, so the root has to be set
    // first.
    Engine::Resources::SetContentRoot(contentRoot);
    Engine::SceneManager::SetBuildScenes(Engine::Resources::ReadBuildList());
    Engine::PhysicsSettings::ApplyProjectSettings();
}

int Quit() {
    Engine::Application::Quit();
    // Asked only after the application has quit, because that is when the saved data is flushed:
    // what is still unsaved now could not be written. Asked earlier, it would also count changes
    // merely waiting for the flush, and an ordinary exit could answer kExitSavedDataLost.
    return Engine::DevicePrefs::HasUnsavedChanges() ? kExitSavedDataLost : kExitOk;
}

}  // namespace Game
