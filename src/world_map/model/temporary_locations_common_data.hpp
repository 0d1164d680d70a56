#pragma once
// TemporaryLocationsCommonData: the settings of the time-limited locations (a
// settings asset). Its fields come with its subsystem; today it is the
// settings asset the installers pass on.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace WorldMap {

class TemporaryLocationsCommonData : public Engine::SettingsAsset {
public:
    BOOST_DESCRIBE_CLASS(TemporaryLocationsCommonData, (), (), (), ())
};

}  // namespace WorldMap
