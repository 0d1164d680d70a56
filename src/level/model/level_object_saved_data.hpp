#pragma once
// LevelObjectSavedData: the saved state of a static level object: whether
// it is still there and its share of health.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "level/model/enabled_object_saved_data.hpp"

namespace Level {

class LevelObjectSavedData : public EnabledObjectSavedData {
public:
    float healthFactor = 1;

    LevelObjectSavedData() { isEnabled = true; }
    LevelObjectSavedData(std::string key, bool isEnabled, float healthFactor)
        : EnabledObjectSavedData(std::move(key), isEnabled), healthFactor(healthFactor) {}

    std::shared_ptr<SavedObjectData> Clone() const override { return std::make_shared<LevelObjectSavedData>(*this); }

    BOOST_DESCRIBE_CLASS(LevelObjectSavedData, (EnabledObjectSavedData), (healthFactor), (), ())
};

}  // namespace Level
