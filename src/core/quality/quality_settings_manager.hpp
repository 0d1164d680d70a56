#pragma once
// QualitySettingsManager: the game's quality level over the engine's levels
// (platform/device/quality_settings.hpp), matched by name.
//
// - The current type is the value named as the engine's current level; a
//   level named as no value counts as High.
// - A type's level is the first engine level of its name, else the last.
// - TrySetQualityLevel is false without a database or when the type is the
//   current one; otherwise the engine switches level and every subscribed
//   optimiser is told the new type, from the last subscribed to the first
//   (entries whose object was destroyed are dropped), and it is true.
// The database and the name tables are cached on first use.
#include <string>
#include <vector>

#include "core/quality/base_quality_settings_database.hpp"
#include "core/quality/quality_level_type.hpp"
#include "platform/object/object.hpp"

namespace FyrnCommon::QualitySettings::Core {

class IQualityOptimiser;

class QualitySettingsManager {
public:
    static QualityLevelType GetCurrentQualityLevelType();
    static std::string GetCurrentQualityName();
    static const BaseQualitySettingsInfo* GetCurrentQualitySettings();
    static const BaseQualitySettingsInfo* GetQualitySettings(QualityLevelType type);
    static bool TrySetQualityLevel(QualityLevelType type);
    static void SubscribeToQualityChange(IQualityOptimiser* optimiser);
    static void UnsubscribeToQualityChange(IQualityOptimiser* optimiser);
    static int QualityOptimisersCount();
    // The engine level index of a type.
    static int IndexOf(QualityLevelType type);
};

}  // namespace FyrnCommon::QualitySettings::Core
