#pragma once
// ForceOnDeathPresetsConfig: the force presets and the death presets, one
// settings asset (settings/ForceOnDeathPresetsConfig.json). Keys are meant
// to be unique within each list; the first match wins.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "units/model/death_preset_info.hpp"
#include "units/model/force_info.hpp"

namespace Units {

class ForceOnDeathPresetsConfig : public FyrnCommon::Singleton::SettingsAssetSingleton<ForceOnDeathPresetsConfig> {
public:
    std::vector<ForcePresetInfo> forceOnDeathLinkInfos;
    DeathPresetInfo defaultDeathPresetInfo;
    std::vector<DeathPresetInfo> deathPresetInfos;

    const DeathPresetInfo& DefaultDeathPresetInfo() const { return defaultDeathPresetInfo; }

    BOOST_DESCRIBE_CLASS(ForceOnDeathPresetsConfig, (),
                         (forceOnDeathLinkInfos, defaultDeathPresetInfo, deathPresetInfos), (), ())
};

}  // namespace Units
