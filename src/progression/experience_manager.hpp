#pragma once
// ExperienceManager: the player's experience level, which the analytics
// and the level opening rules read (the level, whether it is initialised,
// OnNewLevel and OnInitialized), and its experience table, which start-up
// brings up and down.
#include <vector>

#include "platform/events/event.hpp"
#include "progression/model/level_to_experience.hpp"

namespace Progression {

class ExperienceManager {
public:
    // Raised with the new level when the player's level changes.
    static Engine::Event<int>& OnNewLevel();
    // Raised at the end of Initialize.
    static Engine::Event<>& OnInitialized();

    // Takes the experience table (then OnInitialized); Dispose drops it.
    static void Initialize(std::vector<LevelToExperience> levels);
    static void Dispose();
    static bool IsInitialized();
    static const std::vector<LevelToExperience>& Levels();

    // The player's experience level (0 when nothing set it).
    static int CurrentLevel();
    // Stands in for the experience count until the progression builds it;
    // a change raises OnNewLevel.
    static void SetCurrentLevel(int level);
};

}  // namespace Progression
