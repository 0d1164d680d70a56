#pragma once
// The resources, equipment and soldier packs: a fixed list of reward items;
// the soldier's pack refreshes after a number of days.
#include <boost/describe/class.hpp>

#include "offers/model/bundle_remote_config.hpp"

namespace Offers {

class ResourcesBundleRemoteConfig : public WithResourcesBundleRemoteConfig {
public:
    BOOST_DESCRIBE_CLASS(ResourcesBundleRemoteConfig, (WithResourcesBundleRemoteConfig), (), (), ())
};

class EquipmentBundleRemoteConfig : public WithResourcesBundleRemoteConfig {
public:
    BOOST_DESCRIBE_CLASS(EquipmentBundleRemoteConfig, (WithResourcesBundleRemoteConfig), (), (), ())
};

class SoldierEquipmentBundleRemoteConfig : public WithResourcesBundleRemoteConfig {
public:
    float refreshBundleDays = 0;

    BOOST_DESCRIBE_CLASS(SoldierEquipmentBundleRemoteConfig, (WithResourcesBundleRemoteConfig), (refreshBundleDays), (),
                         ())
};

}  // namespace Offers
