/*
 * Resolves a stored object key to its link holder by walking the controller's list, and collects
 * the key and object name pairs for authoring.
 */
#include "level/model/level_object_holder_link.hpp"

#include "level/level_object_link_holder.hpp"
#include "level/level_objects_controller.hpp"
#include "platform/object/game_object.hpp"

namespace Level {

std::map<std::string, std::string> LevelObjectHolderLink::GetAllObjectTitleByKeyEditor(
    const LevelObjectsController& levelObjectsController) const {
    std::map<std::string, std::string> titles;
    // A repeated key keeps its first holder's name, since emplace never replaces; GetObject also
    // stops at the first match, so both agree. Empty references are skipped.
    for (const auto& holder : levelObjectsController.levelObjectLinkHolders)
        if (LevelObjectLinkHolder* h = holder.Get()) titles.emplace(h->key, h->gameObject()->name());
    return titles;
}

LevelObjectLinkHolder* LevelObjectHolderLink::GetObject(const LevelObjectsController& levelObjectsController) const {
    for (const auto& holder : levelObjectsController.levelObjectLinkHolders)
        if (LevelObjectLinkHolder* h = holder.Get(); h != nullptr && h->key == objectKey) return h;
    return nullptr;
}

// Copies through the concrete type, so the base pointer still owns a LevelObjectHolderLink.
std::unique_ptr<LevelObjectLink<LevelObjectLinkHolder>> LevelObjectHolderLink::Clone() const {
    return std::make_unique<LevelObjectHolderLink>(*this);
}

}  // namespace Level
