#pragma once
// PlayerUpgradesHandler: the player's skill upgrades: the saved level of
// every player skill by name, which the analytics read; InitializeCharacter,
// which the character set-up calls to upgrade a character from level 0 to
// the saved level of every upgrade key; and the result value of a gym
// upgrade for a stat, which the character stats ask. With no upgrade keys
// the set-up changes nothing and every result is 0 unless a value was set.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "units/model/character_stat_type.hpp"

namespace Units {
class BaseObject;
}

namespace Progression {

class PlayerUpgradesHandler {
public:
    // Player skill to its saved level.
    static std::map<std::string, int> GetSkillsLevelsForAnalytic();
    // Sets every player skill's saved level.
    static void SetSkillsLevels(std::map<std::string, int> levels);

    // The gym upgrade keys (none yet).
    static std::vector<std::string> PlayerUpgradeKeys() { return {}; }
    // Upgrades the character from level 0 to the saved level of every key.
    static void InitializeCharacter(Units::BaseObject* mainCharacter);
    // The result value of the gym upgrades of the key for the stat over the
    // levels bought (0 for an empty key), and whether it is a percentage.
    static float GetSkillResultValue(const std::string& key, Units::CharacterStatType statType, bool& isPercent);
    // Stands in for the bought upgrades until the progression builds them.
    static void SetSkillResultValue(const std::string& key, Units::CharacterStatType statType, float value,
                                    bool isPercent);
};

}  // namespace Progression
