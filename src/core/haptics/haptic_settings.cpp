/*
 * Answers which haptic preset belongs to a game event by reading one field of the shared settings
 * asset. The public getters all go through Read, which holds the single test for a missing asset.
 */
#include "core/haptics/haptic_settings.hpp"

namespace Haptics {
namespace {

// Takes a pointer to member, which names a field without needing an object, so nothing is read
// before the null test. The instance is looked up on each call and not kept, so a getter follows
// whatever Instance returns at that moment.
HapticPresetType Read(HapticPresetType HapticSettings::*field) {
    const HapticSettings* settings = HapticSettings::Instance();
    return settings != nullptr ? settings->*field : HapticPresetType::None;
}

}  // namespace

HapticPresetType HapticSettings::HitHaptic() { return Read(&HapticSettings::hitHaptic); }
HapticPresetType HapticSettings::CriticalHitHaptic() { return Read(&HapticSettings::criticalHitHaptic); }
HapticPresetType HapticSettings::PlayerHitHaptic() { return Read(&HapticSettings::playerHitHaptic); }
HapticPresetType HapticSettings::PlayerDeathHaptic() { return Read(&HapticSettings::playerDeathHaptic); }
HapticPresetType HapticSettings::InteractionCompleteHaptic() {
    return Read(&HapticSettings::interactionCompleteHaptic);
}
HapticPresetType HapticSettings::LevelUpWindowHaptic() { return Read(&HapticSettings::levelUpWindowHaptic); }
HapticPresetType HapticSettings::ConvertationEndHaptic() { return Read(&HapticSettings::convertationEndHaptic); }
HapticPresetType HapticSettings::BuildHaptic() { return Read(&HapticSettings::buildHaptic); }
HapticPresetType HapticSettings::EnableHapticsHaptic() { return Read(&HapticSettings::enableHapticsHaptic); }
HapticPresetType HapticSettings::LeaveLocationHaptic() { return Read(&HapticSettings::leaveLocationHaptic); }
HapticPresetType HapticSettings::CraftEndHaptic() { return Read(&HapticSettings::craftEndHaptic); }

}  // namespace Haptics
