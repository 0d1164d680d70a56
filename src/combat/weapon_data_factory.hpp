#pragma once
// WeaponDataFactory: gives a weapon its remote configuration and common
// data, makes durability sources, and lets other features plug in, per
// weapon key, a durability maker, a maximum-durability provider and a
// keep-after-death override. Start-up calls ResetAll before the item stores
// are registered.
//
// Adding a second maker, provider or override for a key that has one is a
// programming error (std::invalid_argument): users remove theirs before
// adding again.
//
// The extra-damage lists are built with the spells' condition
// (Skills::WeaponExtraDamageTypeCondition of the kind, disposed after use):
// a list holds the weapons whose template's kind and modificators give that
// kind for a crafted weapon. A list is built once per kind and kept until
// ResetAll.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "skills/model/weapon_extra_damage_type.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Combat {
class IDurability;
class Weapon;
struct WeaponCommonData;
struct WeaponRemoteConfig;
}  // namespace Combat
namespace Weapons::Data {
class BackpackWeaponItem;
}

namespace Inventory {

class WeaponData;

class WeaponDataFactory {
public:
    using DurabilityMaker = std::function<std::unique_ptr<Combat::IDurability>()>;
    // The maximum durability and the postfix of its name.
    using MaxDurabilityProvider = std::function<std::pair<float, std::string>()>;

    static void ResetAll();

    // For the Player's bare hands the player's fist configuration, else the
    // remote configuration of the weapon's key (none without one); the
    // common data of the unit type and the weapon's combat kind.
    static void GetWeaponData(const Combat::Weapon& weapon, Units::UnitType unitType,
                              const Combat::WeaponRemoteConfig*& weaponRemoteConfig,
                              const Combat::WeaponCommonData*& weaponCommonData);
    static const std::vector<const WeaponData*>& GetWeaponDataFromExtraDamageType(
        Skills::WeaponExtraDamageType weaponExtraDamageType);
    // The override of the item's key, or false.
    static bool ShouldKeepAfterDeath(const Weapons::Data::BackpackWeaponItem& weaponItem);

    // The key's maker when there is one, else the default source of the
    // item (none for no item) or of the weapon (none for no weapon).
    static std::unique_ptr<Combat::IDurability> TryCreateDurability(
        const std::shared_ptr<Weapons::Data::BackpackWeaponItem>& weaponItem);
    static std::unique_ptr<Combat::IDurability> TryCreateDurability(Combat::Weapon* weapon);
    // The key's provider when there is one; otherwise the template's attack
    // count for the Player with the weapon's remote configuration, and no
    // postfix.
    static float TryGetMaxDurability(const Combat::Weapon& weapon, std::optional<std::string>& overridenPostfix);

    static void AddCustomDurabilityHandler(const std::string& key, DurabilityMaker maker);
    static void AddCustomMaxDurabilityHandler(const std::string& key, MaxDurabilityProvider provider);
    static void AddShouldKeepAfterDeathOverride(const std::string& key, bool shouldKeepAfterDeath);
    static void RemoveCustomDurabilityHandler(const std::string& key);
    static void RemoveCustomMaxDurabilityHandler(const std::string& key);
    static void RemoveShouldKeepAfterDeathOverride(const std::string& key);
};

}  // namespace Inventory
