#pragma once
// HapticSettings: the settings asset that names the haptic preset of each
// game event (settings/HapticSettings.json). Each field is read through a
// static of the same name with a capital first letter; without the asset
// every event has no haptic (None).
#include <boost/describe/class.hpp>

#include "core/singleton/settings_asset_singleton.hpp"
#include "platform/device/haptics.hpp"

namespace Haptics {

using HapticPresetType = Engine::HapticPresetType;

class HapticSettings : public FyrnCommon::Singleton::SettingsAssetSingleton<HapticSettings> {
public:
    HapticPresetType hitHaptic = HapticPresetType::None;
    HapticPresetType criticalHitHaptic = HapticPresetType::None;
    HapticPresetType playerHitHaptic = HapticPresetType::None;
    HapticPresetType playerDeathHaptic = HapticPresetType::None;
    HapticPresetType interactionCompleteHaptic = HapticPresetType::None;
    HapticPresetType levelUpWindowHaptic = HapticPresetType::None;
    HapticPresetType convertationEndHaptic = HapticPresetType::None;
    HapticPresetType buildHaptic = HapticPresetType::None;
    HapticPresetType enableHapticsHaptic = HapticPresetType::None;
    HapticPresetType leaveLocationHaptic = HapticPresetType::None;
    HapticPresetType craftEndHaptic = HapticPresetType::None;

    static HapticPresetType HitHaptic();
    static HapticPresetType CriticalHitHaptic();
    static HapticPresetType PlayerHitHaptic();
    static HapticPresetType PlayerDeathHaptic();
    static HapticPresetType InteractionCompleteHaptic();
    static HapticPresetType LevelUpWindowHaptic();
    static HapticPresetType ConvertationEndHaptic();
    static HapticPresetType BuildHaptic();
    static HapticPresetType EnableHapticsHaptic();
    static HapticPresetType LeaveLocationHaptic();
    static HapticPresetType CraftEndHaptic();

    BOOST_DESCRIBE_CLASS(HapticSettings, (),
                         (hitHaptic, criticalHitHaptic, playerHitHaptic, playerDeathHaptic, interactionCompleteHaptic,
                          levelUpWindowHaptic, convertationEndHaptic, buildHaptic, enableHapticsHaptic,
                          leaveLocationHaptic, craftEndHaptic),
                         (), ())
};

}  // namespace Haptics
