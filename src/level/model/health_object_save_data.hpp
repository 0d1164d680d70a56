#pragma once
// HealthObjectSaveData: the saved share of health of a building or other
// level object with a saving health component.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "level/model/saved_object_data.hpp"

namespace Level {

class HealthObjectSaveData : public SavedObjectData {
public:
    float healthFactor = 1;

    HealthObjectSaveData() = default;
    HealthObjectSaveData(std::string key, float healthFactor) : healthFactor(healthFactor) {
        this->key = std::move(key);
    }

    std::shared_ptr<SavedObjectData> Clone() const override { return std::make_shared<HealthObjectSaveData>(*this); }

    BOOST_DESCRIBE_CLASS(HealthObjectSaveData, (SavedObjectData), (healthFactor), (), ())
};

}  // namespace Level
