#pragma once
// CrowdDefenceSkill: the crowd-defence spell: its tooltip name and its
// current additional armour, which the character stats read.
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
