#pragma once
// ColliderSpawnerConfig: the settings of the collider spawner (a settings
// asset). Its fields come with its subsystem; today it is the settings asset
// the installers pass on.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Combat {

class ColliderSpawnerConfig : public Engine::SettingsAsset {
public:
    BOOST_DESCRIBE_CLASS(ColliderSpawnerConfig, (), (), (), ())
};

}  // namespace Combat
