#pragma once
// PlayerUpgradesHandler: the player's skill upgrades. This is the part that
// the analytics read (the saved level of every player skill, by name) and
// the character set-up calls (InitializeCharacter, which upgrades a
// character from level 0 to the saved level of every upgrade key; there
// are no upgrade keys yet, so it changes nothing); the progression
// completes it.
#include <map>
#include <string>
#include <vector>

namespace Units {
class BaseObject;
}

namespace Progression {

class PlayerUpgradesHandler {
public:
    // Player skill to its saved level; empty until the upgrades are built.
    static std::map<std::string, int> GetSkillsLevelsForAnalytic();
    // Stands in for the saved upgrades until the progression builds them.
    static void SetSkillsLevels(std::map<std::string, int> levels);

    // The gym upgrade keys (none yet).
    static std::vector<std::string> PlayerUpgradeKeys() { return {}; }
    // Upgrades the character from level 0 to the saved level of every key.
    static void InitializeCharacter(Units::BaseObject* mainCharacter);
};

}  // namespace Progression
