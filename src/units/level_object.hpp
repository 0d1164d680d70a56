#pragma once
// LevelObject: a static unit (a barricade, a building part) with a saved
// state in the level save.
#include <boost/describe/class.hpp>
#include <string>

#include "level/model/level_object_saved_data.hpp"
#include "level/model/level_save_object.hpp"
#include "units/base_object.hpp"

namespace Units {

class LevelObject : public BaseObject, public Level::ILevelSaveObject<Level::LevelObjectSavedData> {
public:
    std::string saveKey;

    ::Level::SavedObjectType SavedObjectType() const override { return ::Level::SavedObjectType::LevelObject; }
    std::shared_ptr<Level::LevelObjectSavedData> GetDefaultData() const override;
    // An enabled record gives the health factor (when the object has
    // health); a disabled one deactivates the object, which is no longer
    // alive.
    void SetupSavedData(const Level::LevelObjectSavedData* savedObjectData, Level::LevelSaver* levelSaver) override;
    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }

    BOOST_DESCRIBE_CLASS(LevelObject, (BaseObject), (saveKey), (), ())
};

}  // namespace Units
