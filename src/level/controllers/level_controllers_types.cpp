#include "level/controllers/level_controllers_types.hpp"

#include "level/controllers/bunker_sections_level_controller.hpp"
#include "level/controllers/cartoon_level_controller.hpp"
#include "level/controllers/fortune_wheel_level_controller.hpp"
#include "level/controllers/local_missions_level_controller.hpp"
#include "level/controllers/player_movement_level_controller.hpp"
#include "level/controllers/save_level_objects_controller.hpp"
#include "level/controllers/tutorial_level_controller.hpp"
#include "platform/resources/content_registration.hpp"
#include "units/health_unit_component.hpp"

namespace Level {

void RegisterLevelControllersTypes() {
    Engine::RegisterComponent<BunkerSectionsLevelController>("Level.BunkerSectionsLevelController");
    Engine::RegisterComponent<CartoonLevelController>("Level.CartoonLevelController");
    Engine::RegisterComponent<FortuneWheelLevelController>("Level.FortuneWheelLevelController");
    Engine::RegisterComponent<LocalMissionsLevelController>("Level.LocalMissionsLevelController");
    Engine::RegisterComponent<PlayerMovementLevelController>("Level.PlayerMovementLevelController");
    Engine::RegisterComponent<SaveLevelObjectsController>("Level.SaveLevelObjectsController");
    Engine::RegisterComponent<TutorialLevelController>("Level.TutorialLevelController");
}

}  // namespace Level
