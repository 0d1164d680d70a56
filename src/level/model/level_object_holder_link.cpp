/*
 * Resolves the link by handing its objectKey to the given controller at each call, keeping no
 * pointer. The levelLink is not compared, so the caller must pass the controller of the right
 * level.
 */
#include "level/model/level_object_holder_link.hpp"

#include "level/model/i_level_objects_controller.hpp"

namespace Level {

std::map<std::string, std::string> LevelObjectHolderLink::GetAllObjectTitleByKeyEditor(
    const ILevelObjectsController& levelObjectsController) const {
    return levelObjectsController.LevelObjectLinkHolderTitles();
}

LevelObjectLinkHolder* LevelObjectHolderLink::GetObject(const ILevelObjectsController& levelObjectsController) const {
    return levelObjectsController.FindLevelObjectLinkHolder(objectKey);
}

std::unique_ptr<LevelObjectLink<LevelObjectLinkHolder>> LevelObjectHolderLink::Clone() const {
    return std::make_unique<LevelObjectHolderLink>(*this);
}

}  // namespace Level
