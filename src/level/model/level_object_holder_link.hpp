#pragma once
// LevelObjectHolderLink: the level-object link to a LevelObjectLinkHolder,
// found by its key among the holders of the level's objects controller.
// The objects controller answers the lookups (ILevelObjectsController).
#include <boost/describe/class.hpp>

#include "level/model/level_object_link.hpp"

namespace Level {

class LevelObjectLinkHolder;

class LevelObjectHolderLink : public LevelObjectLink<LevelObjectLinkHolder> {
public:
    // Each holder's key with its object's name; the first holder wins for a
    // repeated key.
    std::map<std::string, std::string> GetAllObjectTitleByKeyEditor(
        const ILevelObjectsController& levelObjectsController) const override;
    // The first holder in the controller's list whose key equals objectKey
    // exactly, or null.
    LevelObjectLinkHolder* GetObject(const ILevelObjectsController& levelObjectsController) const override;
    std::unique_ptr<LevelObjectLink<LevelObjectLinkHolder>> Clone() const override;

    BOOST_DESCRIBE_CLASS(LevelObjectHolderLink, (LevelObjectLink<LevelObjectLinkHolder>), (), (), ())
};

}  // namespace Level
