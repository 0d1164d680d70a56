#pragma once
// LevelLootObjectLink: one pre-placed looting object of a level, by the
// level and the object's save key. The level objects controller finds it:
// the first pre-placed looting object with that key, or none.
#include <boost/describe/class.hpp>

#include "level/model/level_object_link.hpp"

namespace LevelObjects {
class LootingObject;
}

namespace Level {

class LevelLootObjectLink : public LevelObjectLink<LevelObjects::LootingObject> {
public:
    // Each pre-placed looting object's save key with its object's name; the
    // first object wins for a repeated key.
    std::map<std::string, std::string> GetAllObjectTitleByKeyEditor(
        const ILevelObjectsController& levelObjectsController) const override;
    LevelObjects::LootingObject* GetObject(const ILevelObjectsController& levelObjectsController) const override;
    std::unique_ptr<LevelObjectLink<LevelObjects::LootingObject>> Clone() const override;

    BOOST_DESCRIBE_CLASS(LevelLootObjectLink, (LevelObjectLink<LevelObjects::LootingObject>), (), (), ())
};

}  // namespace Level
