#pragma once
// The settings of each quality level (BaseQualitySettingsInfo: its type and
// the particle amount factor the effects read) and the settings asset that
// holds them (BaseQualitySettingsDatabase, a settings-asset singleton at
// settings/BaseQualitySettingsDatabase.json; the game's concrete database
// is Quality::Implementations::QualitySettingsDatabase).
#include <boost/describe/class.hpp>

#include "core/quality/quality_level_type.hpp"
#include "core/singleton/settings_asset_singleton.hpp"

namespace FyrnCommon::QualitySettings::Core {

struct BaseQualitySettingsInfo {
    QualityLevelType qualityLevelType = QualityLevelType::None;
    float particleAmountMultiply = 1.0f;
};
BOOST_DESCRIBE_STRUCT(BaseQualitySettingsInfo, (), (qualityLevelType, particleAmountMultiply))

class BaseQualitySettingsDatabase : public FyrnCommon::Singleton::SettingsAssetSingleton<BaseQualitySettingsDatabase> {
public:
    // The settings of a level, or none.
    virtual const BaseQualitySettingsInfo* GetQualitySetting(QualityLevelType type) const = 0;
};

}  // namespace FyrnCommon::QualitySettings::Core
