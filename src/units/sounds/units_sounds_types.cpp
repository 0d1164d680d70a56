/*
 * Registers nine component classes with the engine, each under a text name made of "Units." and
 * the class name. A single function makes the calls one after another and keeps no state of its
 * own.
 */
#include "units/sounds/units_sounds_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "units/sounds/building_sound_unit_component.hpp"
#include "units/sounds/character_sound_unit_component.hpp"
#include "units/sounds/enemy_sound_unit_component.hpp"
#include "units/sounds/foot_steps_area.hpp"
#include "units/sounds/player_collision_sound_controller.hpp"
#include "units/sounds/player_entrance_loop_sound_controller.hpp"
#include "units/sounds/player_haptic_unit_component.hpp"
#include "units/sounds/player_sound_unit_component.hpp"
#include "units/sounds/speed_based_switch_sound_unit_component.hpp"

namespace Units {

void RegisterUnitsSoundsTypes() {
    // The class and its text name are two separate arguments that the compiler does not compare,
    // so renaming a class leaves the string as it was. A further component needs its own call here
    // as well as its header above.
    Engine::RegisterComponent<PlayerCollisionSoundController>("Units.PlayerCollisionSoundController");
    Engine::RegisterComponent<PlayerEntranceLoopSoundController>("Units.PlayerEntranceLoopSoundController");
    Engine::RegisterComponent<FootStepsArea>("Units.FootStepsArea");
    Engine::RegisterComponent<PlayerSoundUnitComponent>("Units.PlayerSoundUnitComponent");
    Engine::RegisterComponent<BuildingSoundUnitComponent>("Units.BuildingSoundUnitComponent");
    Engine::RegisterComponent<CharacterSoundUnitComponent>("Units.CharacterSoundUnitComponent");
    Engine::RegisterComponent<EnemySoundUnitComponent>("Units.EnemySoundUnitComponent");
    Engine::RegisterComponent<SpeedBasedSwitchSoundUnitComponent>("Units.SpeedBasedSwitchSoundUnitComponent");
    Engine::RegisterComponent<PlayerHapticUnitComponent>("Units.PlayerHapticUnitComponent");
}

}  // namespace Units
