#pragma once
// FortuneWheelRemoteInfo: the fortune wheel ("fortune_wheel_remote_info"):
// whether it exists, the reward presets of its cycles (used in a circle),
// the spin, the cycle length, the free spins per cycle, and the size of
// main-prize sectors by the number of items on the wheel. Each item carries
// its remote key ("group_item" indexes).
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/timers/duration_settings.hpp"
#include "inventory/model/item_data.hpp"

namespace FortuneWheel::Models {

struct ItemInfo {
    std::string remoteKey;
    Inventory::ItemData itemData;
    bool isMainPrize = false;
    int weight = 0;  // within its group
};
BOOST_DESCRIBE_STRUCT(ItemInfo, (), (remoteKey, itemData, isMainPrize, weight))

struct ItemsGroupInfo {
    std::vector<ItemInfo> items;
};
BOOST_DESCRIBE_STRUCT(ItemsGroupInfo, (), (items))

struct ItemRewardPreset {
    std::vector<ItemsGroupInfo> itemsGroups;
};
BOOST_DESCRIBE_STRUCT(ItemRewardPreset, (), (itemsGroups))

struct MainPrizeAngleByCount {
    int count = 0;  // items on the wheel
    float mainPrizeAngleFactor = 0;
};
BOOST_DESCRIBE_STRUCT(MainPrizeAngleByCount, (), (count, mainPrizeAngleFactor))

struct FortuneWheelRemoteInfo {
    bool isActive = false;
    std::vector<ItemRewardPreset> rewardPresets;
    int fullTurnsCountOnSpin = 0;
    float rotateSpinSpeed = 0;  // degrees per second
    Core::DurationSettings regenerateTime;
    int freeSpinCounts = 0;
    std::vector<MainPrizeAngleByCount> mainPrizeAngleByCounts;
};
BOOST_DESCRIBE_STRUCT(FortuneWheelRemoteInfo, (),
                      (isActive, rewardPresets, fullTurnsCountOnSpin, rotateSpinSpeed, regenerateTime, freeSpinCounts,
                       mainPrizeAngleByCounts))

}  // namespace FortuneWheel::Models
