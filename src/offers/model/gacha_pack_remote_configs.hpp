#pragma once
// The gacha packs: simple and rare rewards (a rare reward comes at opening
// numbers drawn from its ranges), the pack sizes sold for money, and the
// refreshing packs paid by an ad (the free and VIP chests).
#include <boost/describe/class.hpp>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "core/timers/duration_settings.hpp"
#include "inventory/model/item_data.hpp"
#include "offers/model/bundle_remote_config.hpp"
#include "offers/model/iap_type.hpp"

namespace Offers {

struct RareItemInfo {
    Inventory::ItemData itemData;
    bool isSuperRare = false;
    // The inclusive range of opening numbers of each receipt of the reward.
    std::vector<FyrnCommon::CustomTypes::MinMaxType::MinMaxInt> pregeneratedOpensCountWithReward;
    int randomOpensCountPeriod = 0;
};
BOOST_DESCRIBE_STRUCT(RareItemInfo, (),
                      (itemData, isSuperRare, pregeneratedOpensCountWithReward, randomOpensCountPeriod))

class GachaPackRemoteConfig : public BundleRemoteConfig {
public:
    std::vector<Inventory::ItemData> simpleRewards;
    std::vector<RareItemInfo> rareRewards;

    BOOST_DESCRIBE_CLASS(GachaPackRemoteConfig, (BundleRemoteConfig), (simpleRewards, rareRewards), (), ())
};

struct IapGachaPackData {
    IAPType iapType = IAPType::None;
    int count = 0;        // packs given
    int profitValue = 0;  // bonus percentage
};
BOOST_DESCRIBE_STRUCT(IapGachaPackData, (), (iapType, count, profitValue))

class IapGachaRemoteConfig : public GachaPackRemoteConfig {
public:
    std::vector<IapGachaPackData> packData;  // in the buy window's order

    BOOST_DESCRIBE_CLASS(IapGachaRemoteConfig, (GachaPackRemoteConfig), (packData), (), ())
};

class ResourcesGachaRemoteConfig : public IapGachaRemoteConfig {
public:
    BOOST_DESCRIBE_CLASS(ResourcesGachaRemoteConfig, (IapGachaRemoteConfig), (), (), ())
};

class EquipmentsGachaRemoteConfig : public IapGachaRemoteConfig {
public:
    BOOST_DESCRIBE_CLASS(EquipmentsGachaRemoteConfig, (IapGachaRemoteConfig), (), (), ())
};

class RefreshingGachaRemoteConfig : public GachaPackRemoteConfig {
public:
    int profitValue = 0;
    Core::DurationSettings refreshDuration;  // the wait after an ad-paid pack

    BOOST_DESCRIBE_CLASS(RefreshingGachaRemoteConfig, (GachaPackRemoteConfig), (profitValue, refreshDuration), (), ())
};

class AdsGachaRemoteConfig : public RefreshingGachaRemoteConfig {
public:
    BOOST_DESCRIBE_CLASS(AdsGachaRemoteConfig, (RefreshingGachaRemoteConfig), (), (), ())
};

class FreeGachaRemoteConfig : public AdsGachaRemoteConfig {
public:
    BOOST_DESCRIBE_CLASS(FreeGachaRemoteConfig, (AdsGachaRemoteConfig), (), (), ())
};

class VipGachaRemoteConfig : public AdsGachaRemoteConfig {
public:
    BOOST_DESCRIBE_CLASS(VipGachaRemoteConfig, (AdsGachaRemoteConfig), (), (), ())
};

}  // namespace Offers
