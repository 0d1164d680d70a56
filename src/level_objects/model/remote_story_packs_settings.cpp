/*
 * Forwards a link's title list and its pack lookup to the controller passed in, so the link keeps
 * no pack pointer between calls.
 */
#include "level_objects/model/remote_story_packs_settings.hpp"

#include "level/model/i_level_objects_controller.hpp"

namespace LevelObjects {

std::map<std::string, std::string> LevelStoryPackLink::GetAllObjectTitleByKeyEditor(
    const ::Level::ILevelObjectsController& levelObjectsController) const {
    return levelObjectsController.LevelStoryPackTitles();
}

LevelStoryPack* LevelStoryPackLink::GetObject(const ::Level::ILevelObjectsController& levelObjectsController) const {
    return levelObjectsController.FindLevelStoryPack(objectKey);
}

// Copying as the concrete type keeps these overrides behind the returned base pointer.
std::unique_ptr<::Level::LevelObjectLink<LevelStoryPack>> LevelStoryPackLink::Clone() const {
    return std::make_unique<LevelStoryPackLink>(*this);
}

}  // namespace LevelObjects
