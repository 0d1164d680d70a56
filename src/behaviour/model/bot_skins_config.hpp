#pragma once
// BotSkinsConfig: the skins a rival bot may wear (settings/BotSkinsConfig.json,
// a settings-asset singleton). BotSkins gives the list (empty without the
// asset); GetSkinByIndex the skin at an index, none without the asset or
// outside 0 to count - 1.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "units/model/enemy_skins.hpp"

namespace Behaviour {

class BotSkinsConfig : public FyrnCommon::Singleton::SettingsAssetSingleton<BotSkinsConfig> {
public:
    std::vector<Units::SkinInfo> skins;

    static const std::vector<Units::SkinInfo>& BotSkins();
    static const Units::SkinInfo* GetSkinByIndex(int index);

    BOOST_DESCRIBE_CLASS(BotSkinsConfig, (), (skins), (), ())
};

}  // namespace Behaviour
