#pragma once
// PlayerUpgradesHandler: the player's skill upgrades. This is the part that
// the analytics read (the saved level of every player skill, by name); the
// progression completes it.
#include <map>
#include <string>

namespace Progression {

class PlayerUpgradesHandler {
public:
    // Player skill to its saved level; empty until the upgrades are built.
    static std::map<std::string, int> GetSkillsLevelsForAnalytic();
    // Stands in for the saved upgrades until the progression builds them.
    static void SetSkillsLevels(std::map<std::string, int> levels);
};

}  // namespace Progression
