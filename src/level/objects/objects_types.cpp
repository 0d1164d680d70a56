/*
 * Registers four level controllers as engine components, each under a fixed content name. A name
 * ties content to its type, so renaming a class here must leave its string alone. Registration has
 * to run before content that uses these names is loaded.
 */
#include "level/objects/objects_types.hpp"

#include "level/objects/bunker_tutorial_links_level_controller.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/objects/quest_items_level_controller.hpp"
#include "level/objects/sub_levels_level_controller.hpp"
#include "platform/resources/content_registration.hpp"

namespace Level {

void RegisterLevelObjectsControllerTypes() {
    Engine::RegisterComponent<LevelObjectsController>("Level.LevelObjectsController");
    Engine::RegisterComponent<SubLevelsLevelController>("Level.SubLevelsLevelController");
    Engine::RegisterComponent<BunkerTutorialLinksLevelController>("Level.BunkerTutorialLinksLevelController");
    Engine::RegisterComponent<QuestItemsLevelController>("Level.QuestItemsLevelController");
}

}  // namespace Level
