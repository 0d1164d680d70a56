#pragma once
// Saves of older builds name a level by its resource path
// ("Assets/Resources/..."), where newer ones hold its catalogue key; the
// save fixes convert such paths (AllLevelsSettings::GetLevelKeyForFix).
#include <string_view>

namespace Level {

inline constexpr const char* OLD_LEVEL_PATH_START = "Assets/Resources";

// The text is a level path of an older save, not a level key.
inline bool IsOldLevelPath(std::string_view text) { return text.starts_with(OLD_LEVEL_PATH_START); }

}  // namespace Level
