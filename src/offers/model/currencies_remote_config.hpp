#pragma once
// The currency packs (skip tickets and bones): the pack sizes in display
// order, the window's priority, and the show when the currency reaches zero
// (skipped during the listed story missions).
#include <boost/describe/class.hpp>
#include <vector>

#include "missions/model/vocabulary/mission_number.hpp"
#include "offers/model/bundle_remote_config.hpp"
#include "offers/model/iap_type.hpp"

namespace Offers {

struct CurrencyRemoteConfig {
    IAPType iapType = IAPType::None;
    int amount = 0;
    int profitValue = 0;  // bonus percentage; below 1: none
};
BOOST_DESCRIBE_STRUCT(CurrencyRemoteConfig, (), (iapType, amount, profitValue))

class CurrenciesRemoteConfig : public BundleRemoteConfig {
public:
    std::vector<CurrencyRemoteConfig> currencyRemoteConfigs;
    int showPriority = 0;
    bool shouldShowAfterSpend = false;
    std::vector<Missions::MissionNumber> missionsWithoutShowAfterSpend;

    BOOST_DESCRIBE_CLASS(CurrenciesRemoteConfig, (BundleRemoteConfig),
                         (currencyRemoteConfigs, showPriority, shouldShowAfterSpend, missionsWithoutShowAfterSpend), (),
                         ())
};

class SkipTicketsRemoteConfig : public CurrenciesRemoteConfig {
public:
    BOOST_DESCRIBE_CLASS(SkipTicketsRemoteConfig, (CurrenciesRemoteConfig), (), (), ())
};

class BonesRemoteConfig : public CurrenciesRemoteConfig {
public:
    BOOST_DESCRIBE_CLASS(BonesRemoteConfig, (CurrenciesRemoteConfig), (), (), ())
};

}  // namespace Offers
