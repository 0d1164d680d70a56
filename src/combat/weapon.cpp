#include "combat/weapon.hpp"

#include "combat/weapon_remote_config_list.hpp"

namespace Combat {

void Weapon::TryApplyRemoteConfig(const WeaponRemoteConfig& config) {
    for (const auto& deathType : config.deathTypeConfigOverrides)
        if (deathType) deathType->ApplyConfig(*this);
}

}  // namespace Combat
