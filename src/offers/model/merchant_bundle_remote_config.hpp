#pragma once
// MerchantBundleRemoteConfig: the merchant's offer: the lifetime of a random
// pack, the weighted random packs, and the packs bound to story missions.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/random/random_objects.hpp"
#include "inventory/model/item_data.hpp"
#include "missions/model/vocabulary/mission_number.hpp"
#include "offers/model/bundle_remote_config.hpp"

namespace Offers {

struct MerchantRandomOfferRemoteConfig {
    std::string key;  // the pack in the saved state
    std::vector<Inventory::ItemData> items;
};
BOOST_DESCRIBE_STRUCT(MerchantRandomOfferRemoteConfig, (), (key, items))

struct MerchantOfferRemoteConfig {
    Missions::MissionNumber missionNumber;
    std::vector<Inventory::ItemData> items;
};
BOOST_DESCRIBE_STRUCT(MerchantOfferRemoteConfig, (), (missionNumber, items))

class MerchantBundleRemoteConfig : public BundleRemoteConfig {
public:
    float secondsToRefreshItems = 0;
    Core::RandomObjects<MerchantRandomOfferRemoteConfig> randomOffers;
    std::vector<MerchantOfferRemoteConfig> missionOffers;

    BOOST_DESCRIBE_CLASS(MerchantBundleRemoteConfig, (BundleRemoteConfig),
                         (secondsToRefreshItems, randomOffers, missionOffers), (), ())
};

}  // namespace Offers
