#pragma once
// IdleRewardsRemoteInfo: the idle rewards of the base
// ("idle_rewards_remote_info"): whether they exist, the story mission from
// which they are active, and the weighted recipes of what is produced and
// how long it takes.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/timers/duration_settings.hpp"
#include "inventory/model/item_data.hpp"

namespace Base {

struct IdleRewardRecipe {
    Inventory::ItemData itemData;
    Core::DurationSettings produceTime;
};
BOOST_DESCRIBE_STRUCT(IdleRewardRecipe, (), (itemData, produceTime))

struct WeightedIdleRewardRecipe {
    IdleRewardRecipe idleRewardRecipe;
    float weight = 0;
};
BOOST_DESCRIBE_STRUCT(WeightedIdleRewardRecipe, (), (idleRewardRecipe, weight))

struct IdleRewardsRemoteInfo {
    bool isEnabled = false;
    int unlockMissionNumber = 0;  // 1-based story mission number
    std::vector<WeightedIdleRewardRecipe> weightedIdleRewardRecipes;
};
BOOST_DESCRIBE_STRUCT(IdleRewardsRemoteInfo, (), (isEnabled, unlockMissionNumber, weightedIdleRewardRecipes))

}  // namespace Base
