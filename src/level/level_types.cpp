#include "level/level_types.hpp"

#include "level/all_levels_settings.hpp"
#include "level/level_object_link_holder.hpp"
#include "level/level_objects_controller.hpp"
#include "platform/resources/content_reader.hpp"

namespace Level {

void RegisterLevelTypes() {
    Engine::RegisterSettingsAsset<AllLevelsSettings>("Level.AllLevelsSettings");
    Engine::RegisterComponent<LevelObjectLinkHolder>("Level.LevelObjectLinkHolder");
    Engine::RegisterComponent<LevelObjectsController>("Level.LevelObjectsController");
}

}  // namespace Level
