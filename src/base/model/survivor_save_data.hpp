#pragma once
// SurvivorSaveData: the saved state of one survivor.
#include <boost/describe/class.hpp>

#include "base/model/survivor_on_level_gift_items.hpp"
#include "base/model/vocabulary/survivor_unit_type.hpp"
#include "level/model/looting_object_saved_data.hpp"

namespace Base {

class SurvivorSaveData {
public:
    SurvivorUnitType survivorUnitType = SurvivorUnitType::None;
    int upgradeLevel = 0;
    // Unlocked and living on the base.
    bool isActive = false;
    // The content of the survivor's gift chest on the base.
    Level::LootingObjectSavedData giftLootingObjectData;
    SurvivorOnLevelGiftItems survivorOnLevelGiftItems;

    // Save migration: a gift level path that starts with "Assets/Resources"
    // becomes its catalogue key (no error line) and the path is emptied.
    void FixLevelSaveKey();

    BOOST_DESCRIBE_CLASS(SurvivorSaveData, (),
                         (survivorUnitType, upgradeLevel, isActive, giftLootingObjectData, survivorOnLevelGiftItems),
                         (), ())
};

}  // namespace Base
