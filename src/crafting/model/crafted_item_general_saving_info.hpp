#pragma once
// CraftedItemGeneralSavingInfo: the craft state of one item key, for the
// craft notifications ("crafted_items_general_saving_infos").
#include <boost/describe/class.hpp>
#include <string>

namespace Crafting {

struct CraftedItemGeneralSavingInfo {
    std::string craftedItemKey;
    bool wasCraftedOnce = false;
    // The item still shows the new-item badge.
    bool shouldShowNewNotification = true;
    // The speech bubble of its first craft has been scheduled.
    bool wasCraftedBubbleShown = false;
    // The free try by rewarded ad is used up, or was never offered.
    bool wasCraftedByAd = false;
};
BOOST_DESCRIBE_STRUCT(CraftedItemGeneralSavingInfo, (),
                      (craftedItemKey, wasCraftedOnce, shouldShowNewNotification, wasCraftedBubbleShown,
                       wasCraftedByAd))

}  // namespace Crafting
