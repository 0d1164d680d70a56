#pragma once
// VipBundleRemoteConfig: the VIP offer: the VIP time of the short and long
// packs and the profit shown on each.
#include <boost/describe/class.hpp>

#include "core/timers/duration_settings.hpp"
#include "offers/model/bundle_remote_config.hpp"

namespace Offers {

class VipBundleRemoteConfig : public PromotedBundleRemoteConfig {
public:
    Core::DurationSettings shortVipTime;
    Core::DurationSettings longVipTime;
    int shortVipProfitValue = 0;
    int longVipProfitValue = 0;

    BOOST_DESCRIBE_CLASS(VipBundleRemoteConfig, (PromotedBundleRemoteConfig),
                         (shortVipTime, longVipTime, shortVipProfitValue, longVipProfitValue), (), ())
};

}  // namespace Offers
