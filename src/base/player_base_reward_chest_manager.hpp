#pragma once
// PlayerBaseRewardChestManager: the base's reward chest (one per scene), as
// the containers make it: it holds its constructor arguments.
#include "base/model/player_base_reward_chest_config.hpp"

namespace Base {

class PlayerBaseRewardChestManager {
public:
    explicit PlayerBaseRewardChestManager(const PlayerBaseRewardChestConfig* playerBaseRewardChestConfig)
        : playerBaseRewardChestConfig(playerBaseRewardChestConfig) {}

    const PlayerBaseRewardChestConfig* playerBaseRewardChestConfig;
};

}  // namespace Base
