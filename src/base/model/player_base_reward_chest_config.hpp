#pragma once
// PlayerBaseRewardChestConfig: the settings of the base's reward chest (a
// settings asset). Its fields come with its subsystem; today it is the
// settings asset the installers pass on.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Base {

class PlayerBaseRewardChestConfig : public Engine::SettingsAsset {
public:
    BOOST_DESCRIBE_CLASS(PlayerBaseRewardChestConfig, (), (), (), ())
};

}  // namespace Base
