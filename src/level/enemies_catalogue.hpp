#pragma once
// EnemiesCatalogue: the enemy templates the game can create by unit key
// (settings/EnemiesCatalogue.json). A template is found by the unitKey of
// its enemy component; the first listed wins when two share a key.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "platform/object/object.hpp"

namespace Units {
class Enemy;
}

namespace Level {

class EnemiesCatalogue : public FyrnCommon::Singleton::SettingsAssetSingleton<EnemiesCatalogue> {
public:
    std::vector<Engine::Ref<Units::Enemy>> enemies;

    // The template of the key; none for an empty key, an unknown key or
    // without the catalogue.
    static Units::Enemy* FindEnemy(const std::string& unitKey);

    BOOST_DESCRIBE_CLASS(EnemiesCatalogue, (), (enemies), (), ())
};

}  // namespace Level
