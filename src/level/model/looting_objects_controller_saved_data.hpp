#pragma once
// LootingObjectsControllerSavedData: the saved state of a looting objects
// controller: the boxes it placed, so that a restored level places the same
// ones.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "level/model/saved_object_data.hpp"
#include "level_objects/model/vocabulary/looting_object_data.hpp"

namespace Level {

class LootingObjectsControllerSavedData : public SavedObjectData {
public:
    std::vector<LevelObjects::LootingObjectData> savedLootingObjectsList;

    LootingObjectsControllerSavedData() = default;
    LootingObjectsControllerSavedData(std::string key, std::vector<LevelObjects::LootingObjectData> list)
        : savedLootingObjectsList(std::move(list)) {
        this->key = std::move(key);
    }

    std::shared_ptr<SavedObjectData> Clone() const override {
        return std::make_shared<LootingObjectsControllerSavedData>(*this);
    }

    BOOST_DESCRIBE_CLASS(LootingObjectsControllerSavedData, (SavedObjectData), (savedLootingObjectsList), (), ())
};

}  // namespace Level
