#pragma once
// PlayerBaseRewardChestRemoteInfo: the reward chest of the base
// ("player_base_reward_chest_remote_info"): whether it exists, the delays of
// the next chest and of the despawn after a close with items left, the
// points where it may stand, and the presets of its items.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "base/model/vocabulary/base_transform_point_link.hpp"
#include "inventory/model/item_data.hpp"

namespace Base {

struct RewardChestPreset {
    std::string preset;  // the preset's name
    std::vector<Inventory::ItemData> items;
};
BOOST_DESCRIBE_STRUCT(RewardChestPreset, (), (preset, items))

struct RewardChestPresetList {
    std::vector<RewardChestPreset> rewardChestPresets;
};
BOOST_DESCRIBE_STRUCT(RewardChestPresetList, (), (rewardChestPresets))

struct PlayerBaseRewardChestRemoteInfo {
    bool isEnable = false;
    int secondsToSpawnNextChest = 0;
    int secondsToDeSpawnChest = 0;
    std::vector<BaseTransformPointLink> randomSpawnPoints;
    RewardChestPresetList randomPresetList;
};
BOOST_DESCRIBE_STRUCT(PlayerBaseRewardChestRemoteInfo, (),
                      (isEnable, secondsToSpawnNextChest, secondsToDeSpawnChest, randomSpawnPoints, randomPresetList))

}  // namespace Base
