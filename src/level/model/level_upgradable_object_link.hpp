#pragma once
// LevelUpgradableObjectLink: one upgradable object of a level (the base's
// upgradable buildings and parts), by the level and the object's save key;
// the level objects controller finds the first with that key.
//
// Missions read an upgradable object of a level that is not loaded:
// GetLevelTemplateCached gives the level's template (kept once found; none
// without a link), and GetLevelObjectInTemplate the object found in that
// template's own objects controller (none without a template).
#include <boost/describe/class.hpp>

#include "level/model/i_upgradable_level_object.hpp"
#include "level/model/level_object_link.hpp"

namespace Level {

class Level;

class LevelUpgradableObjectLink : public LevelObjectLink<IUpgradableLevelObject> {
public:
    // Each upgradable object's save key with its object's name; a repeated
    // key is an error.
    std::map<std::string, std::string> GetAllObjectTitleByKeyEditor(
        const ILevelObjectsController& levelObjectsController) const override;
    IUpgradableLevelObject* GetObject(const ILevelObjectsController& levelObjectsController) const override;
    std::unique_ptr<LevelObjectLink<IUpgradableLevelObject>> Clone() const override;

    // Defined with the level's runtime (level/objects/level_object_links.cpp).
    ::Level::Level* GetLevelTemplateCached();
    IUpgradableLevelObject* GetLevelObjectInTemplate();

    BOOST_DESCRIBE_CLASS(LevelUpgradableObjectLink, (LevelObjectLink<IUpgradableLevelObject>), (), (), ())

private:
    // The cache of the level's template (a template lives as long as the
    // resources keep it).
    ::Level::Level* levelTemplate = nullptr;
};

}  // namespace Level
