#pragma once
// ClothesRemoteConfigList: the remote clothes configuration
// ("clothes_remote_configs"): the durability below which a worn piece shows
// as damaged, the coefficients c of the armour block share
// armour / (armour + c) for the Default and Gas armour types, and a
// modification per clothes key.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/model/i_cloth_modification.hpp"

namespace Combat {

struct ClothesRemoteConfig {
    std::string clothKey;
    std::shared_ptr<IClothModification> clothModification;  // may be none
};
BOOST_DESCRIBE_STRUCT(ClothesRemoteConfig, (), (clothKey, clothModification))

struct ClothesRemoteConfigList {
    float durabilityPercentToShowAlert = 0;
    float clothesDamageCoefficient = 0;
    float gasDamageCoefficient = 10;
    std::vector<ClothesRemoteConfig> clothesRemoteConfigs;
};
BOOST_DESCRIBE_STRUCT(ClothesRemoteConfigList, (),
                      (durabilityPercentToShowAlert, clothesDamageCoefficient, gasDamageCoefficient,
                       clothesRemoteConfigs))

}  // namespace Combat
