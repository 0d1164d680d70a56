#pragma once
// HordeSiegeConfig: the settings of the horde siege of the base (a settings
// asset). Its fields come with its subsystem; today it is the settings asset
// the installers pass on.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Base {

class HordeSiegeConfig : public Engine::SettingsAsset {
public:
    BOOST_DESCRIBE_CLASS(HordeSiegeConfig, (), (), (), ())
};

}  // namespace Base
