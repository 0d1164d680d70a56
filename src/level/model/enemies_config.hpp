#pragma once
// EnemiesConfig: the level's settings for enemies, one settings asset
// (settings/EnemiesConfig.json). blockAttackDefaultLayerMask holds the layers
// that stand between a gunner and its target and hold its fire.
#include <boost/describe/class.hpp>

#include "core/singleton/settings_asset_singleton.hpp"
#include "platform/object/layer_mask.hpp"

namespace Level {

class EnemiesConfig : public FyrnCommon::Singleton::SettingsAssetSingleton<EnemiesConfig> {
public:
    Engine::LayerMask blockAttackDefaultLayerMask;

    // The block-attack layers; none without the asset.
    static Engine::LayerMask BlockAttackDefaultLayerMask() {
        const EnemiesConfig* config = Instance();
        return config == nullptr ? Engine::LayerMask() : config->blockAttackDefaultLayerMask;
    }

    BOOST_DESCRIBE_CLASS(EnemiesConfig, (), (blockAttackDefaultLayerMask), (), ())
};

}  // namespace Level
