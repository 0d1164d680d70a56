#pragma once
// RememberCompletedLevel: adds a finished level's key to the saved completed
// level keys, once (both level managers do so when their level finishes).
#include <string>

namespace Level {

void RememberCompletedLevel(const std::string& levelKey);

}  // namespace Level
