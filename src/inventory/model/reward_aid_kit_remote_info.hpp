#pragma once
// RewardAidKitRemoteInfo: the HUD button that offers a first-aid kit as a
// reward ("reward_aid_kit_remote_info"): active when isEnabled, offering
// giveAidKitItem while the player's health factor is at most
// healthFactorToShow.
#include <boost/describe/class.hpp>
#include <string>

namespace Inventory {

struct RewardAidKitRemoteInfo {
    bool isEnabled = false;
    float healthFactorToShow = 0;
    std::string giveAidKitItem;  // an item key; empty for none
};
BOOST_DESCRIBE_STRUCT(RewardAidKitRemoteInfo, (), (isEnabled, healthFactorToShow, giveAidKitItem))

}  // namespace Inventory
