#pragma once
// SurvivorsData: the survivors of the base and their settings (a settings
// asset). Its fields come with its subsystem; today it is the settings asset
// the installers pass on.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Base {

class SurvivorsData : public Engine::SettingsAsset {
public:
    BOOST_DESCRIBE_CLASS(SurvivorsData, (), (), (), ())
};

}  // namespace Base
