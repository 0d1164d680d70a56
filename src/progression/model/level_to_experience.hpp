#pragma once
// LevelToExperience: one row of the experience table that the story
// missions build: the experience from a player level to the next.
namespace Progression {

struct LevelToExperience {
    int experienceToNextLevel = 0;
};

}  // namespace Progression
