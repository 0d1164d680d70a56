#pragma once
// ExtraBagRemoteConfig: the extra bag offer: its window's priority, the
// after-loot show and its limits, the profit, the bag's slots, and where
// the backpack and loot windows show the offer.
#include <boost/describe/class.hpp>

#include "core/timers/duration_settings.hpp"
#include "missions/model/vocabulary/mission_number.hpp"
#include "offers/model/bundle_remote_config.hpp"

namespace Offers {

class ExtraBagRemoteConfig : public BundleRemoteConfig {
public:
    struct LootAutoShow {
        int maxShowInPeriod = 0;
        Core::DurationSettings period;
        int minSecondsBetweenShow = 0;
    };

    int offerPriority = 0;
    bool shouldShowAfterLoot = false;
    LootAutoShow lootAutoShow;
    int profitValue = 0;
    int addedSlots = 0;
    Missions::MissionNumber showInBackpackAfterMissionNumber;
    bool shouldShowInLootWindowIfAvailable = false;

    BOOST_DESCRIBE_CLASS(ExtraBagRemoteConfig, (BundleRemoteConfig),
                         (offerPriority, shouldShowAfterLoot, lootAutoShow, profitValue, addedSlots,
                          showInBackpackAfterMissionNumber, shouldShowInLootWindowIfAvailable),
                         (), ())
};
BOOST_DESCRIBE_STRUCT(ExtraBagRemoteConfig::LootAutoShow, (), (maxShowInPeriod, period, minSecondsBetweenShow))

}  // namespace Offers
