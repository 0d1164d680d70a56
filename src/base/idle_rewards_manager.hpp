#pragma once
// IdleRewardsManager: the survivors' idle rewards (one per scene). This is
// the part the containers make: it holds its constructor arguments; the idle
// rewards complete it.
#include <memory>
#include <utility>

#include "base/model/idle_rewards_remote_info.hpp"

namespace Base {

class IdleRewardsManager {
public:
    explicit IdleRewardsManager(std::shared_ptr<IdleRewardsRemoteInfo> idleRewardsRemoteInfo)
        : idleRewardsRemoteInfo(std::move(idleRewardsRemoteInfo)) {}

    std::shared_ptr<IdleRewardsRemoteInfo> idleRewardsRemoteInfo;
};

}  // namespace Base
