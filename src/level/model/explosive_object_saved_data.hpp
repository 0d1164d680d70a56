#pragma once
// ExplosiveObjectSavedData: the saved state of an explosive object: whether
// it has exploded.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "level/model/saved_object_data.hpp"

namespace Level {

class ExplosiveObjectSavedData : public SavedObjectData {
public:
    bool isExploded = false;

    ExplosiveObjectSavedData() = default;
    explicit ExplosiveObjectSavedData(std::string key) { this->key = std::move(key); }

    std::shared_ptr<SavedObjectData> Clone() const override {
        return std::make_shared<ExplosiveObjectSavedData>(*this);
    }

    BOOST_DESCRIBE_CLASS(ExplosiveObjectSavedData, (SavedObjectData), (isExploded), (), ())
};

}  // namespace Level
