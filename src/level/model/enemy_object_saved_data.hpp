#pragma once
// EnemyObjectSavedData: the saved state of a placed enemy: whether it is
// still there, its share of health, whether its looted body may show its
// bubble text, where it stood, whether it was spawned by force and whether
// it was after the player. A health factor of -1 or less reads (and is
// stored back) as 1.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "level/model/enabled_object_saved_data.hpp"

namespace Level {

class EnemyObjectSavedData : public EnabledObjectSavedData {
public:
    float healthFactor = 1;
    bool canShowLootedBubbleText = true;
    glm::vec3 position{0.0f};
    bool isForceSpawned = false;
    bool isFocusedOnPlayer = false;

    EnemyObjectSavedData() { isEnabled = true; }
    EnemyObjectSavedData(std::string key, bool isEnabled, bool canShowLootedBubbleText, float healthFactor)
        : EnabledObjectSavedData(std::move(key), isEnabled),
          healthFactor(healthFactor),
          canShowLootedBubbleText(canShowLootedBubbleText) {}

    float HealthFactor() {
        if (healthFactor <= -1) healthFactor = 1;
        return healthFactor;
    }
    std::shared_ptr<SavedObjectData> Clone() const override { return std::make_shared<EnemyObjectSavedData>(*this); }

    BOOST_DESCRIBE_CLASS(EnemyObjectSavedData, (EnabledObjectSavedData),
                         (healthFactor, canShowLootedBubbleText, position, isForceSpawned, isFocusedOnPlayer), (), ())
};

}  // namespace Level
