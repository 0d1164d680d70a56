#pragma once
// DealerBundleAdsRemoteConfig: the dealer's triple offer: the days between
// two sets, the fixed sets used in order, then weighted random sets.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/random/random_objects.hpp"
#include "inventory/model/item_data.hpp"
#include "offers/model/bundle_remote_config.hpp"

namespace Offers {

struct DealerOfferRemoteConfig {
    std::string key;  // identifies a random offer
    std::vector<Inventory::ItemData> items;
};
BOOST_DESCRIBE_STRUCT(DealerOfferRemoteConfig, (), (key, items))

class DealerBundleAdsRemoteConfig : public BundleRemoteConfig {
public:
    float daysToRefreshOffer = 1;
    std::vector<DealerOfferRemoteConfig> offers;
    Core::RandomObjects<DealerOfferRemoteConfig> randomOffers;

    BOOST_DESCRIBE_CLASS(DealerBundleAdsRemoteConfig, (BundleRemoteConfig), (daysToRefreshOffer, offers, randomOffers),
                         (), ())
};

}  // namespace Offers
