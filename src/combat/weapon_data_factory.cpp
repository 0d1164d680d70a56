/*
 * Answers questions about a weapon from two sources: per-key entries that other features register,
 * and defaults read from the weapon, the remote configuration or the weapon store. The state lives
 * in one function-local object, reached through FactoryState, so the entries and the cached
 * extra-damage lists are shared by all callers. Durability and maximum durability are looked up
 * separately, so a feature that changes both has to register both. The extra-damage lists hold
 * pointers to the store's entries and are filled on the first request for a kind, which therefore
 * has to come after the store is in place.
 */
#include "combat/weapon_data_factory.hpp"

#include <map>
#include <stdexcept>

#include "combat/backpack_weapon_item.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_durability.hpp"
#include "combat/weapon_items.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "platform/util/static_reset.hpp"
#include "skills/model/weapon_extra_damage_type_condition.hpp"

namespace Inventory {
namespace {

struct State {
    std::map<std::string, WeaponDataFactory::DurabilityMaker> customDurabilityHandlers;
    std::map<std::string, WeaponDataFactory::MaxDurabilityProvider> customMaxDurabilityHandlers;
    std::map<std::string, bool> overrideShouldKeepAfterDeath;
    // Holds borrowed pointers to the store's entries; a kind without matching weapons keeps an
    // empty list, so it is not searched again.
    std::map<Skills::WeaponExtraDamageType, std::vector<const WeaponData*>> weaponExtraDamageTypeToCommonData;
};

// The state is built on first use, which makes it usable whatever the start-up order. The reset
// hook is registered once, by the initializer of the second static, and assigns a fresh State,
// dropping entries and lists together.
State& FactoryState() {
    static State state;
    static const bool registered = Engine::StaticReset::Register([] { state = State{}; });
    (void)registered;
    return state;
}

template <class V>
void AddOnce(std::map<std::string, V>& map, const std::string& key, V value, const char* what) {
    // emplace leaves an existing entry untouched, so after the throw the first registration is
    // still in force.
    if (!map.emplace(key, std::move(value)).second)
        throw std::invalid_argument(std::string("WeaponDataFactory: a ") + what + " for " + key + " is already added");
}

}  // namespace

void WeaponDataFactory::ResetAll() {
    State& state = FactoryState();
    state.customDurabilityHandlers.clear();
    state.customMaxDurabilityHandlers.clear();
    state.overrideShouldKeepAfterDeath.clear();
    state.weaponExtraDamageTypeToCommonData.clear();
}

void WeaponDataFactory::GetWeaponData(const Combat::Weapon& weapon, Units::UnitType unitType,
                                      const Combat::WeaponRemoteConfig*& weaponRemoteConfig,
                                      const Combat::WeaponCommonData*& weaponCommonData) {
    // The fist configuration needs both conditions: another unit type with a FistWeapon gets the
    // configuration of its weapon key.
    const bool isPlayerFist = unitType == Units::UnitType::Player && dynamic_cast<const Combat::FistWeapon*>(&weapon);
    weaponRemoteConfig = isPlayerFist ? Combat::WeaponRemoteConfigController::GetPlayerFistWeaponRemoteConfig()
                                      : Combat::WeaponRemoteConfigController::GetWeaponRemoteConfig(weapon.weaponKey);
    // Either output can be null: the configuration when none is found, the common data when there
    // is no store or no matching entry.
    weaponCommonData = WeaponItems::GetCommonData(unitType, weapon.CombatType());
}

const std::vector<const WeaponData*>& WeaponDataFactory::GetWeaponDataFromExtraDamageType(
    Skills::WeaponExtraDamageType weaponExtraDamageType) {
    State& state = FactoryState();
    auto cached = state.weaponExtraDamageTypeToCommonData.find(weaponExtraDamageType);
    if (cached != state.weaponExtraDamageTypeToCommonData.end()) return cached->second;

    Skills::WeaponExtraDamageTypeCondition condition(weaponExtraDamageType);
    // The test reads the template, not a weapon in play, so modificators a player has added to one
    // weapon don't move it between lists.
    std::vector<const WeaponData*> weapons = WeaponItems::GetCommonData([&](const WeaponData& data) {
        const Combat::Weapon* weapon = data.weaponTemplate.Get();
        return weapon != nullptr &&
               condition.GetWeaponExtraDamageTypeForCraftedWeapon(
                   weapon->weaponType, weapon->GetModificatorTypesFromTemplate()) == weaponExtraDamageType;
    });
    condition.Dispose();
    // A std::map never moves its elements, so the returned reference survives the adding of other
    // kinds; it ends when the state is cleared or reset.
    return state.weaponExtraDamageTypeToCommonData.emplace(weaponExtraDamageType, std::move(weapons)).first->second;
}

bool WeaponDataFactory::ShouldKeepAfterDeath(const Weapons::Data::BackpackWeaponItem& weaponItem) {
    auto it = FactoryState().overrideShouldKeepAfterDeath.find(weaponItem.key);
    // An override of false gives the same answer as no override, yet it still occupies the key and
    // makes a second add throw.
    return it != FactoryState().overrideShouldKeepAfterDeath.end() && it->second;
}

std::unique_ptr<Combat::IDurability> WeaponDataFactory::TryCreateDurability(
    const std::shared_ptr<Weapons::Data::BackpackWeaponItem>& weaponItem) {
    if (weaponItem == nullptr) return nullptr;
    auto it = FactoryState().customDurabilityHandlers.find(weaponItem->key);
    // The maker takes no arguments, so it has to know its weapon by itself; its result is returned
    // as it is, even when null.
    if (it != FactoryState().customDurabilityHandlers.end()) return it->second();
    return std::make_unique<Combat::WeaponBackpackDurability>(weaponItem);
}

std::unique_ptr<Combat::IDurability> WeaponDataFactory::TryCreateDurability(Combat::Weapon* weapon) {
    if (weapon == nullptr) return nullptr;
    auto it = FactoryState().customDurabilityHandlers.find(weapon->weaponKey);
    if (it != FactoryState().customDurabilityHandlers.end()) return it->second();
    return std::make_unique<Combat::WeaponDurability>(*weapon);
}

float WeaponDataFactory::TryGetMaxDurability(const Combat::Weapon& weapon,
                                             std::optional<std::string>& overridenPostfix) {
    // Cleared first, so that a postfix left in the caller's variable by an earlier call can't be
    // taken for this weapon's.
    overridenPostfix.reset();
    auto it = FactoryState().customMaxDurabilityHandlers.find(weapon.weaponKey);
    if (it != FactoryState().customMaxDurabilityHandlers.end()) {
        auto [maxDurability, postfix] = it->second();
        // Set even when the provider's text is empty: the caller tells a custom maximum from the
        // default by the optional, not by the text.
        overridenPostfix = std::move(postfix);
        return maxDurability;
    }
    return static_cast<float>(weapon.GetAttacksCountFromTemplate(
        Combat::WeaponRemoteConfigController::GetWeaponRemoteConfig(weapon.weaponKey), Units::UnitType::Player));
}

void WeaponDataFactory::AddCustomDurabilityHandler(const std::string& key, DurabilityMaker maker) {
    AddOnce(FactoryState().customDurabilityHandlers, key, std::move(maker), "durability maker");
}

void WeaponDataFactory::AddCustomMaxDurabilityHandler(const std::string& key, MaxDurabilityProvider provider) {
    AddOnce(FactoryState().customMaxDurabilityHandlers, key, std::move(provider), "maximum-durability provider");
}

void WeaponDataFactory::AddShouldKeepAfterDeathOverride(const std::string& key, bool shouldKeepAfterDeath) {
    AddOnce(FactoryState().overrideShouldKeepAfterDeath, key, shouldKeepAfterDeath, "keep-after-death override");
}

// Removing a key that has no entry does nothing, so clean-up may run twice. Sources already made
// are owned by their callers and stay.
void WeaponDataFactory::RemoveCustomDurabilityHandler(const std::string& key) {
    FactoryState().customDurabilityHandlers.erase(key);
}

void WeaponDataFactory::RemoveCustomMaxDurabilityHandler(const std::string& key) {
    FactoryState().customMaxDurabilityHandlers.erase(key);
}

void WeaponDataFactory::RemoveShouldKeepAfterDeathOverride(const std::string& key) {
    FactoryState().overrideShouldKeepAfterDeath.erase(key);
}

}  // namespace Inventory
