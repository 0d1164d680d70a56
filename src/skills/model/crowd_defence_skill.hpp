#pragma once
// CrowdDefenceSkill: the crowd-defence spell: its tooltip name and its
// current additional armour. This is the part the character stats read;
// applying the armour to the player's damage blocker comes with the spells.
#include <string>

namespace Skills {

class CrowdDefenceSkill {
public:
    std::string tooltipName;
    float additionalArmor = 0;

    const std::string& TooltipName() const { return tooltipName; }
    float GetAdditionalArmor() const { return additionalArmor; }
};

}  // namespace Skills
