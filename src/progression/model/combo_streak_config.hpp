#pragma once
// ComboStreakConfig: the settings of the combo streaks (a settings asset).
// Its fields come with its subsystem; today it is the settings asset the
// installers pass on.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Progression {

class ComboStreakConfig : public Engine::SettingsAsset {
public:
    BOOST_DESCRIBE_CLASS(ComboStreakConfig, (), (), (), ())
};

}  // namespace Progression
