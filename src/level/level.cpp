#include "level/level.hpp"

#include "level/level_objects_controller.hpp"
#include "platform/object/game_object.hpp"

namespace Level {

const Persistence::IAnalyticLevelObjects* Level::AnalyticLevelObjects() const {
    return gameObject()->GetComponentInChildren<LevelObjectsController>();
}

}  // namespace Level
