#pragma once
// BotsConfig: the settings of the rival bots (a settings asset). Its fields
// come with its subsystem; today it is the settings asset the installers pass
// on.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Behaviour {

class BotsConfig : public Engine::SettingsAsset {
public:
    BOOST_DESCRIBE_CLASS(BotsConfig, (), (), (), ())
};

}  // namespace Behaviour
