#pragma once
// SpecialOfferRemoteConfig: the special offer: its window's priority, how
// long a preset stays available, the pause between presets, and the presets
// of rewards taken one after the other (a product of None is free).
#include <boost/describe/class.hpp>
#include <vector>

#include "core/timers/duration_settings.hpp"
#include "inventory/model/item_data.hpp"
#include "offers/model/bundle_remote_config.hpp"
#include "offers/model/iap_type.hpp"

namespace Offers {

struct SpecialOfferReward {
    Inventory::ItemData item;
    IAPType iapType = IAPType::None;
};
BOOST_DESCRIBE_STRUCT(SpecialOfferReward, (), (item, iapType))

struct SpecialOfferRewardsPreset {
    std::vector<SpecialOfferReward> rewards;
};
BOOST_DESCRIBE_STRUCT(SpecialOfferRewardsPreset, (), (rewards))

class SpecialOfferRemoteConfig : public BundleRemoteConfig {
public:
    int offerPriority = 0;
    Core::DurationSettings availableTime;
    Core::DurationSettings cooldownTime;
    std::vector<SpecialOfferRewardsPreset> rewardsPresets;

    BOOST_DESCRIBE_CLASS(SpecialOfferRemoteConfig, (BundleRemoteConfig),
                         (offerPriority, availableTime, cooldownTime, rewardsPresets), (), ())
};

}  // namespace Offers
