#pragma once
// MassDamageController: the playable character's choice of the multi-target
// table of its current weapon's attack, made when the controller is created
// and at each weapon change:
//   1. with the remote switch on (read at creation): the weapon's remote
//      record's table when the record overrides it, else the remote list's
//      table (taken once, at the first use of the controller type);
//   2. otherwise, for a melee attack: the override when set, else the
//      one-target table {1: 1.0, 2: 0.0};
//   3. otherwise none (every target takes full damage).
// Dispose (also run by the destructor) stops following; a second call does
// nothing.
#include <optional>
#include <vector>

#include "combat/model/weapon_remote_config_list.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Units {
class BaseUnit;
class IWeapon;
}  // namespace Units

namespace Combat {

class MassDamageController {
public:
    using Table = std::vector<DamagePerMultiplyTargetsInfo>;

    explicit MassDamageController(Units::BaseUnit* baseUnit);
    ~MassDamageController() { Dispose(); }

    void Dispose() { weaponChanged_.Reset(); }
    // None clears the override.
    void SetOverridenDamagePerMultiplyTargetsInfos(std::optional<Table> table);

    Units::IWeapon* CurrentWeapon() const { return currentWeapon_; }
    bool ShouldUseWeaponRemoteSettings() const { return shouldUseWeaponRemoteSettings_; }
    static const Table& DefaultOneTargetMassDamageConfig();
    static const Table& DefaultRemoteMassDamageConfig();

private:
    void SetTable(Units::IWeapon* weapon);

    Units::IWeapon* currentWeapon_ = nullptr;
    bool shouldUseWeaponRemoteSettings_ = false;
    std::optional<Table> overridenMeleeMassDamageConfig_;
    Engine::Subscription weaponChanged_;
};

}  // namespace Combat
