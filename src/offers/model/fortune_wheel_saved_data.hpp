#pragma once
// FortuneWheelSavedData: the fortune wheel's state ("fortune_wheel_saved_key").
// Times are 64-bit binary forms of date-times; 0 is none.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "level/model/looting_object_saved_data.hpp"
#include "offers/model/item_reward_data_info.hpp"

namespace FortuneWheel::Models {

class FortuneWheelSavedData {
public:
    // Activated on the base.
    bool isActive = false;
    bool wasAnySpin = false;
    int currentPresetIndex = 0;
    // The current cycle's items in wheel order.
    std::vector<ItemRewardDataInfo> allItems;
    int madeSpinsCount = 0;
    // A rewarded ad for the next spin was watched and not yet spent.
    bool wasRewardWatched = false;
    std::int64_t firstSpinTime = 0;
    std::int64_t rewardRegeneratedSpinTime = 0;
    // The wheel's reward chest.
    Level::LootingObjectSavedData rewardLooting;

    // Keeps isActive, wasAnySpin, rewardRegeneratedSpinTime and rewardLooting.
    void ClearGeneratedRewards() {
        currentPresetIndex = 0;
        allItems.clear();
        madeSpinsCount = 0;
        wasRewardWatched = false;
        firstSpinTime = 0;
    }

    BOOST_DESCRIBE_CLASS(FortuneWheelSavedData, (),
                         (isActive, wasAnySpin, currentPresetIndex, allItems, madeSpinsCount, wasRewardWatched,
                          firstSpinTime, rewardRegeneratedSpinTime, rewardLooting),
                         (), ())
};

}  // namespace FortuneWheel::Models
