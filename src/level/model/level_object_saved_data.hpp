#pragma once
// LevelObjectSavedData: the saved state of a static level object: whether
// it is still there and its share of health.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "level/model/saved_object_data.hpp"

namespace Level {

class LevelObjectSavedData : public SavedObjectData {
public:
    bool isEnabled = true;
    float healthFactor = 1;

    LevelObjectSavedData() = default;
    LevelObjectSavedData(std::string key, bool isEnabled, float healthFactor)
        : isEnabled(isEnabled), healthFactor(healthFactor) {
        this->key = std::move(key);
    }

    std::shared_ptr<SavedObjectData> Clone() const override { return std::make_shared<LevelObjectSavedData>(*this); }

    BOOST_DESCRIBE_CLASS(LevelObjectSavedData, (SavedObjectData), (isEnabled, healthFactor), (), ())
};

}  // namespace Level
