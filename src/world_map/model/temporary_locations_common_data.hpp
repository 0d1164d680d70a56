#pragma once
// TemporaryLocationsCommonData: the settings of the time-limited locations (a
// settings asset): the template of the map marker a time-limited location
// shows.
#include <boost/describe/class.hpp>

#include "platform/object/object.hpp"
#include "platform/resources/settings_asset.hpp"

namespace Windows {
class LevelMapElement;
}

namespace WorldMap {

class TemporaryLocationsCommonData : public Engine::SettingsAsset {
public:
    Engine::Ref<Windows::LevelMapElement> LocationMarkerTemplate;

    BOOST_DESCRIBE_CLASS(TemporaryLocationsCommonData, (), (LocationMarkerTemplate), (), ())
};

}  // namespace WorldMap
