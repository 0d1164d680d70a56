#pragma once
// EnemyObjectSavedData: the saved state of a placed enemy: whether it is
// still there, its share of health and whether its looted body may show
// its bubble text. A health factor of -1 or less reads (and is stored
// back) as 1.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "level/model/saved_object_data.hpp"

namespace Level {

class EnemyObjectSavedData : public SavedObjectData {
public:
    bool isEnabled = true;
    float healthFactor = 1;
    bool canShowLootedBubbleText = true;

    EnemyObjectSavedData() = default;
    EnemyObjectSavedData(std::string key, bool isEnabled, bool canShowLootedBubbleText, float healthFactor)
        : isEnabled(isEnabled), healthFactor(healthFactor), canShowLootedBubbleText(canShowLootedBubbleText) {
        this->key = std::move(key);
    }

    float HealthFactor() {
        if (healthFactor <= -1) healthFactor = 1;
        return healthFactor;
    }
    std::shared_ptr<SavedObjectData> Clone() const override { return std::make_shared<EnemyObjectSavedData>(*this); }

    BOOST_DESCRIBE_CLASS(EnemyObjectSavedData, (SavedObjectData), (isEnabled, healthFactor, canShowLootedBubbleText),
                         (), ())
};

}  // namespace Level
