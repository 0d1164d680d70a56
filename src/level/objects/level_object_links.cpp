// The operations of the upgradable-object link that read a level template.
#include "level/level.hpp"
#include "level/model/level_upgradable_object_link.hpp"
#include "level/objects/level_objects_controller.hpp"

namespace Level {

::Level::Level* LevelUpgradableObjectLink::GetLevelTemplateCached() {
    // Only a found template is remembered. After a null result the next call asks the link again.
    if (levelTemplate == nullptr) levelTemplate = levelLink.GetLevelTemplate();
    return levelTemplate;
}

// Null if there is no template, if the template has no LevelObjectsController, or if GetObject
// finds nothing in it.
IUpgradableLevelObject* LevelUpgradableObjectLink::GetLevelObjectInTemplate() {
    ::Level::Level* level = GetLevelTemplateCached();
    if (level == nullptr) return nullptr;
    const LevelObjectsController* controller = level->GetLevelController<LevelObjectsController>();
    return controller != nullptr ? GetObject(*controller) : nullptr;
}

}  // namespace Level
