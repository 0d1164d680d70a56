/*
 * Pushes a multi-target damage table into the attack of whichever weapon the unit holds. The
 * constructor, the weapon-change callback and the override setter all end in SetTable, which makes
 * the choice again from the stored switch, override and weapon. The remote fallback table is
 * shared by all controllers.
 */
#include "combat/mass_damage_controller.hpp"

#include "combat/weapon.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "platform/util/static_reset.hpp"
#include "units/base_unit.hpp"

namespace Combat {
namespace {

struct SharedRemoteTable {
    bool isTaken = false;
    MassDamageController::Table table;
};

SharedRemoteTable& Shared() {
    static SharedRemoteTable shared;
    // A static initializer runs once, so repeated calls register a single reset callback.
    static const bool registered = Engine::StaticReset::Register([] { shared = SharedRemoteTable(); });
    (void)registered;
    return shared;
}

}  // namespace

const MassDamageController::Table& MassDamageController::DefaultOneTargetMassDamageConfig() {
    static const Table table{{1, 1.0f}, {2, 0.0f}};
    return table;
}

const MassDamageController::Table& MassDamageController::DefaultRemoteMassDamageConfig() {
    SharedRemoteTable& shared = Shared();
    if (!shared.isTaken) {
        // Marked before the list is checked: if the list is null at first use, the table stays
        // empty and later calls do not retry until the reset clears the flag.
        shared.isTaken = true;
        if (const WeaponRemoteConfigList* list = WeaponRemoteConfigController::WeaponRemoteConfigs())
            shared.table = list->damagePerMultiplyTargetsInfos;
    }
    return shared.table;
}

MassDamageController::MassDamageController(Units::BaseUnit* baseUnit) {
    DefaultRemoteMassDamageConfig();
    const WeaponRemoteConfigList* list = WeaponRemoteConfigController::WeaponRemoteConfigs();
    // Must be set before SetTable runs, since SetTable branches on it.
    shouldUseWeaponRemoteSettings_ = list != nullptr && list->isDamagePerMultiplyTargetsEnabled;
    if (baseUnit == nullptr) return;
    SetTable(baseUnit->CurrentWeapon());
    // The callback captures this, so the subscription must not outlive the controller; the
    // destructor ends it through Dispose.
    weaponChanged_ = baseUnit->OnWeaponChanged.Subscribe(
        [this](Units::IWeapon*, Units::IWeapon* newWeapon, Units::AnimationType, bool) {
            if (newWeapon != nullptr) SetTable(newWeapon);
        });
}

void MassDamageController::SetOverridenDamagePerMultiplyTargetsInfos(std::optional<Table> table) {
    overridenMeleeMassDamageConfig_ = std::move(table);
    // Reapplies at once instead of waiting for a weapon change. With the remote switch on, the
    // override is stored but not consulted.
    SetTable(currentWeapon_);
}

void MassDamageController::SetTable(Units::IWeapon* weapon) {
    // Stored before the checks below, so CurrentWeapon also reports a weapon that has no attack to
    // configure.
    currentWeapon_ = weapon;
    auto* combatWeapon = dynamic_cast<Weapon*>(weapon);
    BaseAttackComponent* attack = combatWeapon != nullptr ? combatWeapon->attackComponent.Get() : nullptr;
    if (attack == nullptr) return;
    if (shouldUseWeaponRemoteSettings_) {
        const WeaponRemoteConfig* remote = combatWeapon->RemoteConfig();
        if (remote != nullptr && remote->shouldOverrideDamagePerMultiplyTargetsInfos)
            attack->ChangeMassDamage(remote->damagePerMultiplyTargetsInfos);
        else
            attack->ChangeMassDamage(DefaultRemoteMassDamageConfig());
    } else if (attack->IsMelee()) {
        attack->ChangeMassDamage(overridenMeleeMassDamageConfig_ ? *overridenMeleeMassDamageConfig_
                                                                 : DefaultOneTargetMassDamageConfig());
    } else {
        attack->ChangeMassDamage(std::nullopt);
    }
}

}  // namespace Combat
