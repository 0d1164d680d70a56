#pragma once
// PlayerBaseRewardChestManager: the base's reward chest (one per scene). This
// is the part the containers make: it holds its constructor arguments; the
// reward chest completes it.
#include "base/model/player_base_reward_chest_config.hpp"

namespace Base {

class PlayerBaseRewardChestManager {
public:
    explicit PlayerBaseRewardChestManager(const PlayerBaseRewardChestConfig* playerBaseRewardChestConfig)
        : playerBaseRewardChestConfig(playerBaseRewardChestConfig) {}

    const PlayerBaseRewardChestConfig* playerBaseRewardChestConfig;
};

}  // namespace Base
