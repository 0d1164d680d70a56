#pragma once
// DailyMissionsConfig: the settings of the daily missions (a settings asset).
// Its fields come with its subsystem; today it is the settings asset the
// installers pass on.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Missions {

class DailyMissionsConfig : public Engine::SettingsAsset {
public:
    BOOST_DESCRIBE_CLASS(DailyMissionsConfig, (), (), (), ())
};

}  // namespace Missions
