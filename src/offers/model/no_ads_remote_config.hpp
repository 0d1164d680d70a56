#pragma once
// NoAdsRemoteConfig: the no-ads offer: when it shows after an interstitial,
// and its phases (rewards, product, sale, duration, profit).
#include <boost/describe/class.hpp>
#include <vector>

#include "core/timers/duration_settings.hpp"
#include "inventory/model/item_data.hpp"
#include "offers/model/bundle_remote_config.hpp"
#include "offers/model/iap_type.hpp"

namespace Offers {

struct NoAdsSequenceConfig {
    std::vector<Inventory::ItemData> rewardItems;
    IAPType iapType = IAPType::None;
    bool isSale = false;
    Core::DurationSettings durationTime;  // 0: no time limit
    int profitValue = 0;
};
BOOST_DESCRIBE_STRUCT(NoAdsSequenceConfig, (), (rewardItems, iapType, isSale, durationTime, profitValue))

class NoAdsRemoteConfig : public PromotedBundleRemoteConfig {
public:
    enum class ShowAfterInterstitial : int { None = 0, AfterFirst = 1, Always = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(ShowAfterInterstitial, None, AfterFirst, Always)

    ShowAfterInterstitial showAfterInterstitial = ShowAfterInterstitial::None;
    std::vector<NoAdsSequenceConfig> sequenceConfigs;

    BOOST_DESCRIBE_CLASS(NoAdsRemoteConfig, (PromotedBundleRemoteConfig), (showAfterInterstitial, sequenceConfigs), (),
                         ())
};

}  // namespace Offers
