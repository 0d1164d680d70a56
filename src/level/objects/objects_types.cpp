#include "level/objects/objects_types.hpp"

#include "level/objects/level_objects_controller.hpp"
#include "platform/resources/content_registration.hpp"

namespace Level {

void RegisterLevelObjectsControllerTypes() {
    Engine::RegisterComponent<LevelObjectsController>("Level.LevelObjectsController");
}

}  // namespace Level
