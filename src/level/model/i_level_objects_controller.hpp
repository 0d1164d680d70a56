#pragma once
// ILevelObjectsController: what the level-object links ask of a level's
// objects controller to find the object they name. The controller
// (level/objects/level_objects_controller.hpp) answers from its lists.
#include <map>
#include <string>

namespace Level {

class LevelObjectLinkHolder;

class ILevelObjectsController {
public:
    virtual ~ILevelObjectsController() = default;
    // The first link holder of the list whose key equals the key exactly
    // (destroyed holders skipped), or null.
    virtual LevelObjectLinkHolder* FindLevelObjectLinkHolder(const std::string& key) const = 0;
    // Each link holder's key with its object's name; the first holder wins
    // for a repeated key.
    virtual std::map<std::string, std::string> LevelObjectLinkHolderTitles() const = 0;
};

}  // namespace Level
