#pragma once
// SavingHealthUnitComponent: health whose factor is stored with the level
// (buildings and other level objects). The level's handler of building
// health writes CurrentHealthFactor into the record on every change; the
// level saver restores it through SetupSavedData.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "level/model/health_object_save_data.hpp"
#include "level/model/level_save_object.hpp"
#include "units/health_unit_component.hpp"

namespace Units {

class SavingHealthUnitComponent : public HealthUnitComponent,
                                  public Level::ILevelSaveObject<Level::HealthObjectSaveData> {
public:
    std::string saveKey;

    ::Level::SavedObjectType SavedObjectType() const override { return ::Level::SavedObjectType::LevelObjectHealth; }
    std::shared_ptr<Level::HealthObjectSaveData> GetDefaultData() const override {
        return std::make_shared<Level::HealthObjectSaveData>(saveKey, 1.0f);
    }
    void SetupSavedData(const Level::HealthObjectSaveData* savedObjectData, Level::LevelSaver* levelSaver) override {
        (void)levelSaver;
        if (savedObjectData != nullptr) SetHealthFactor(savedObjectData->healthFactor);
    }
    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }

    BOOST_DESCRIBE_CLASS(SavingHealthUnitComponent, (HealthUnitComponent), (saveKey), (), ())
};

}  // namespace Units
