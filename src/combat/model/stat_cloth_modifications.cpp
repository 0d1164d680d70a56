/*
 * Builds the stat line of each cloth modification from the caller's name and the formatted amount.
 */
#include "combat/model/stat_cloth_modifications.hpp"

#include "platform/util/format.hpp"

namespace Combat {

UI::StatInfo DamageClothModification::GetMainStat(const std::string& overridenName) const {
    // At most two decimals, with trailing zeros dropped: 5 gives "+5", 2.5 gives "+2.5".
    return UI::StatInfo(overridenName, Engine::Format("+{0:0.##}", additionalDamage));
}

UI::StatInfo HealthClothModification::GetMainStat(const std::string& overridenName) const {
    return UI::StatInfo(overridenName, Engine::Format("+{0:0.##}", additionalHealth));
}

}  // namespace Combat
