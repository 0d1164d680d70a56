/*
 * Binds the level controllers, the objects spawner and two spawn reasons to the string names by
 * which content refers to them. The registration has to run before content naming these types is
 * read. Several controller headers only forward-declare the unit types, so the unit headers are
 * included here to give the registration templates complete types.
 */
#include "level/controllers/level_controllers_types.hpp"

#include "level/controllers/bunker_sections_level_controller.hpp"
#include "level/controllers/cartoon_level_controller.hpp"
#include "level/controllers/dps_calculator_controller.hpp"
#include "level/controllers/fortune_wheel_level_controller.hpp"
#include "level/controllers/horde_ai_behaviour_setter.hpp"
#include "level/controllers/horde_attack_level_controller.hpp"
#include "level/controllers/local_missions_level_controller.hpp"
#include "level/controllers/player_movement_level_controller.hpp"
#include "level/controllers/save_level_objects_controller.hpp"
#include "level/controllers/spawner_level_controller.hpp"
#include "level/controllers/tutorial_level_controller.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level/presets/objects_spawner.hpp"
#include "level/presets/spawn_reasons.hpp"
#include "platform/resources/content_registration.hpp"
#include "units/base_object.hpp"
#include "units/health_unit_component.hpp"
#include "windows/dps_calculator_window.hpp"

namespace Level {

// The string, not the C++ name, is what ties content to a class: a class can be renamed freely
// while its string stays, but a changed string cuts off content that uses the old one.
void RegisterLevelControllersTypes() {
    Engine::RegisterComponent<BunkerSectionsLevelController>("Level.BunkerSectionsLevelController");
    Engine::RegisterComponent<CartoonLevelController>("Level.CartoonLevelController");
    Engine::RegisterComponent<FortuneWheelLevelController>("Level.FortuneWheelLevelController");
    Engine::RegisterComponent<LocalMissionsLevelController>("Level.LocalMissionsLevelController");
    Engine::RegisterComponent<PlayerMovementLevelController>("Level.PlayerMovementLevelController");
    Engine::RegisterComponent<SaveLevelObjectsController>("Level.SaveLevelObjectsController");
    Engine::RegisterComponent<TutorialLevelController>("Level.TutorialLevelController");
    Engine::RegisterComponent<SpawnerLevelController>("Level.SpawnerLevelController");
    Engine::RegisterComponent<ObjectsSpawner>("Level.ObjectsSpawner");
    Engine::RegisterComponent<HordeAttackLevelController>("Level.HordeAttackLevelController");
    Engine::RegisterComponent<HordeAiBehaviourSetter>("Level.HordeAiBehaviourSetter");
    Engine::RegisterComponent<DpsCalculatorController>("Level.DpsCalculatorController");
    // Reasons are records rather than components, registered against ISpawnReason because
    // SpawnerLevelController holds them through pointers to that interface.
    Engine::RegisterContentRecord<SpawnAfterDelayReason, ISpawnReason>("Level.SpawnAfterDelayReason");
    Engine::RegisterContentRecord<SpawnOnTriggerReason, ISpawnReason>("Level.SpawnOnTriggerReason");
}

}  // namespace Level
