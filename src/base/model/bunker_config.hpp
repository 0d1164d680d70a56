#pragma once
// BunkerConfig: the settings of the base's bunker (a settings asset). Its
// fields come with its subsystem; today it is the settings asset the
// installers pass on.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Base {

class BunkerConfig : public Engine::SettingsAsset {
public:
    BOOST_DESCRIBE_CLASS(BunkerConfig, (), (), (), ())
};

}  // namespace Base
