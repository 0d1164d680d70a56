#pragma once
// ExperienceManager: the player's experience and level. This is the part
// that the analytics read (the level); the progression completes it with
// the experience table, the experience count and OnNewLevel.
namespace Progression {

class ExperienceManager {
public:
    // The player's experience level; 0 until the experience is built.
    static int CurrentLevel();
    // Stands in for the experience count until the progression builds it.
    static void SetCurrentLevel(int level);
};

}  // namespace Progression
