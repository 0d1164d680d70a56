/*
 * Maps the quality settings to their keys in the custom prefs and gives SaveManager its accessor.
 * Values pass through as plain ints without a range check, so the reader has to validate them.
 */
#include "core/quality/quality_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

int QualitySavings::FpsCount() const { return CustomPrefs::GetInt(FPS_COUNT_KEY, DEFAULT_FPS_COUNT); }
void QualitySavings::SetFpsCount(int value) const { CustomPrefs::SetInt(FPS_COUNT_KEY, value); }
int QualitySavings::QualityLevelType() const { return CustomPrefs::GetInt(QUALITY_LEVEL_KEY, DEFAULT_QUALITY_LEVEL); }
void QualitySavings::SetQualityLevelType(int value) const { CustomPrefs::SetInt(QUALITY_LEVEL_KEY, value); }
// False while the key is absent, which is how a first run is recognised.
bool QualitySavings::WasDefaultQualitySet() const { return CustomPrefs::GetBool(WAS_BASE_QUALITY_SET, false); }
void QualitySavings::SetWasDefaultQualitySet(bool value) const { CustomPrefs::SetBool(WAS_BASE_QUALITY_SET, value); }

}  // namespace Persistence

namespace Persistence {

// The template argument is qualified because inside SaveManager the plain name finds this
// function, not the class.
Persistence::QualitySavings& SaveManager::QualitySavings() { return Instance<Persistence::QualitySavings>(); }

}  // namespace Persistence
