/*
 * Supplies the value texts that SingleStatInfo::GetStatInfo pairs with the stat texts to form a
 * row.
 */
#include "combat/model/weapon_stat_infos.hpp"

#include "platform/util/format.hpp"

namespace Combat {

// No space is put before the postfix: 50 with "%" reads "50%".
std::string DurabilityStatInfo::GetValueText() const { return Engine::Format("{0}{1}", ammoCount, postfix); }

std::string SpeedStatInfo::GetValueText() const { return Engine::Format("{0}s", attackInSecond); }

std::string AngleStatInfo::GetValueText() const { return Engine::Format("{0}", angle); }

std::string RadiusStatInfo::GetValueText() const { return Engine::Format("{0}", radius); }

}  // namespace Combat
