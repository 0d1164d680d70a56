/*
 * Builds the record of a hit and copies its armour infos into the inline array, so the caller's
 * span need not outlive the call.
 */
#include "units/model/damageable_info.hpp"

#include <utility>

#include "core/logging/custom_debug.hpp"

namespace Units {

DamageableInfo::DamageableInfo(int damage, bool isCritical, Engine::Ref<BaseObject> owner,
                               const glm::vec3& contactPoint, const glm::vec3& direction, float damageMultiplyFactor,
                               InterfaceRef<IKillingObject> killingObject, bool shouldPlayDefaultHitEffect,
                               ModificatorType modificatorType, DamageType damageType,
                               std::optional<std::span<const ArmorDamageInfo>> armorDamageInfos)
    : damage(damage),
      isCritical(isCritical),
      contactPoint(contactPoint),
      direction(direction),
      killingObject(std::move(killingObject)),
      owner(std::move(owner)),
      modificatorType(modificatorType),
      shouldPlayDefaultHitEffect(shouldPlayDefaultHitEffect),
      damageType(damageType),
      damageMultiplyFactor(damageMultiplyFactor) {
    if (!armorDamageInfos) {
        const ArmorDamageInfo defaultInfo(1.0f, ArmorType::Default);
        // The span views a local; this works because SetArmorDamageInfos copies the entry before
        // the local goes away.
        SetArmorDamageInfos(std::span<const ArmorDamageInfo>(&defaultInfo, 1));
    } else {
        SetArmorDamageInfos(*armorDamageInfos);
    }
}

void DamageableInfo::SetArmorDamageInfos(std::span<const ArmorDamageInfo> infos) {
    if (infos.size() > kMaxArmorDamageInfos)
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "DamageableInfo: a hit with " + std::to_string(infos.size()) + " armour infos keeps the first 4");
    // Six infos give a count of 4 and the last two are dropped; an empty span gives 0, which
    // clears a list set earlier.
    armorInfoCount_ = std::min(infos.size(), kMaxArmorDamageInfos);
    // Slots past the new count keep their old values, but armorDamageInfos() ends its span at the
    // count, so readers don't see them.
    for (std::size_t i = 0; i < armorInfoCount_; ++i) armorInfos_[i] = infos[i];
}

}  // namespace Units
