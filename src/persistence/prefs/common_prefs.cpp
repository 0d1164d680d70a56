/*
 * Thin named accessors over CustomPrefs for application-wide settings. Each getter carries the
 * default that applies until a value is stored: the four switches start on and the clock shift
 * starts at zero.
 */
#include "persistence/prefs/common_prefs.hpp"

#include "persistence/prefs/custom_prefs.hpp"

namespace Persistence {

bool CommonPrefs::IsHapticEnabled() { return CustomPrefs::GetBool(IS_HAPTIC_ENABLED_KEY, true); }
void CommonPrefs::SetIsHapticEnabled(bool value) { CustomPrefs::SetBool(IS_HAPTIC_ENABLED_KEY, value); }

bool CommonPrefs::IsSoundEnabled() { return CustomPrefs::GetBool(IS_SOUND_ENABLED_KEY, true); }
void CommonPrefs::SetIsSoundEnabled(bool value) { CustomPrefs::SetBool(IS_SOUND_ENABLED_KEY, value); }

bool CommonPrefs::IsMusicEnabled() { return CustomPrefs::GetBool(IS_MUSIC_ENABLED_KEY, true); }
void CommonPrefs::SetIsMusicEnabled(bool value) { CustomPrefs::SetBool(IS_MUSIC_ENABLED_KEY, value); }

// CustomPrefs keeps a double as text, so fractions of a second survive; a text that does not parse
// logs an error and reads as 0.
double CommonPrefs::AddedDateTimeSeconds() { return CustomPrefs::GetDouble(ADDED_DATE_TIME_KEY, 0.0); }
void CommonPrefs::SetAddedDateTimeSeconds(double value) { CustomPrefs::SetDouble(ADDED_DATE_TIME_KEY, value); }

bool CommonPrefs::IsNeedShowFps() { return CustomPrefs::GetBool(IS_NEED_SHOW_FPS_KEY, true); }
void CommonPrefs::SetIsNeedShowFps(bool value) { CustomPrefs::SetBool(IS_NEED_SHOW_FPS_KEY, value); }

}  // namespace Persistence
