#pragma once
// StarterPackRemoteConfig: the starter pack: the full-price countdown from
// the first automatic show, the sale, whether the offer stays at full price
// after the sale, and the profit shown during the sale.
#include <boost/describe/class.hpp>

#include "core/timers/duration_settings.hpp"
#include "offers/model/bundle_remote_config.hpp"

namespace Offers {

class StarterPackRemoteConfig : public PromotedBundleRemoteConfig {
public:
    Core::DurationSettings timerWithoutSale;
    Core::DurationSettings timerWithSale;
    bool isOfferActiveAfterSale = false;
    int profitValueWithSale = 0;  // percent

    BOOST_DESCRIBE_CLASS(StarterPackRemoteConfig, (PromotedBundleRemoteConfig),
                         (timerWithoutSale, timerWithSale, isOfferActiveAfterSale, profitValueWithSale), (), ())
};

}  // namespace Offers
