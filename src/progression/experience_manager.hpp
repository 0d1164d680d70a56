#pragma once
// ExperienceManager: the player's experience and level. This is the part
// that the analytics read (the level) and start-up brings up and down (the
// experience table); the progression completes it with the experience
// count and OnNewLevel.
#include <vector>

#include "progression/model/level_to_experience.hpp"

namespace Progression {

class ExperienceManager {
public:
    // Takes the experience table; Dispose drops it.
    static void Initialize(std::vector<LevelToExperience> levels);
    static void Dispose();
    static bool IsInitialized();
    static const std::vector<LevelToExperience>& Levels();

    // The player's experience level; 0 until the experience is built.
    static int CurrentLevel();
    // Stands in for the experience count until the progression builds it.
    static void SetCurrentLevel(int level);
};

}  // namespace Progression
