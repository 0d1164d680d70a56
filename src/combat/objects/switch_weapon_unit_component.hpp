#pragma once
// Unit components that change a unit's weapon on their own, between its
// main weapon and an extra one that lie ready under the unit.
//
// SwitchWeaponUnitComponent<T>: the base. T is its overriding record (a
// switch record of the level's unit overriding): TryApplyOverridingData
// keeps a copy of a T (others are ignored), whose attack record goes with
// the extra weapon each time it is armed; GetCurrentOverridingData gives a
// new T holding the extra weapon's attack record for the unit type.
// Arming a weapon (SetWeapon): a weapon not yet initialised is initialised
// for the unit's type (not pickable by reward, not a one-time reward); its
// attack's fire delay restarts (ResetFireDelay); the unit's weapon
// component changes to it. The main weapon is always armed without a
// record.
//
// DistanceSwitchWeaponUnitComponent: every update (not while the loop is
// locked), unless the unit is attacking, the extra weapon when the unit's
// target is at least distanceToSetExtraAttack away, else (near, or no
// target) the main weapon; a weapon already held stays. Registers with the
// update loop at spawn, leaves it at death and when destroyed.
//
// OrderSwitchWeaponUnitComponent: counts the unit's attack ends and attack
// changes. Holding the extra weapon, the main weapon comes at the
// attacksCountToSetMainAttack-th counted event (never below 1); holding the
// main weapon, the extra one at the attacksCountToSetExtraAttack-th (never
// below 1); holding any other weapon nothing happens. At spawn the count
// starts at 0 and, with attacksCountToSetMainAttack below 1, the extra
// weapon is armed; else, with attacksCountToSetExtraAttack below 1, the
// main weapon; else the start weapon stays. Arming clears the attack's
// enemy first and changes weapon with the change state. Follows the unit
// from spawn to death (and its own destruction).
//
// A component without its main or extra weapon, or on a unit without a
// weapon component, logs one error at spawn and does nothing.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <typeindex>

#include "combat/weapon.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/base_unit.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"
#include "units/model/i_base_overridable_component.hpp"
#include "units/unit_component.hpp"
#include "units/unit_weapon_component.hpp"

namespace Combat {

// The shared steps of the switch components.
class SwitchWeaponSteps {
public:
    // Arms the weapon on the unit (see above); clearEnemy clears the
    // attack's enemy before the fire delay restarts.
    static void SetWeapon(Units::BaseObject& unit, Units::UnitWeaponComponent& weapons, Weapon& weapon,
                          const IWeaponOverridingData* overridingData, bool isWithState, bool clearEnemy);
    // The unit's weapon component, or none with one error line naming the
    // component when it or either weapon is missing.
    static Units::UnitWeaponComponent* FindWeapons(const Units::BaseObject* unit, const Weapon* mainWeapon,
                                                   const Weapon* extraWeapon, const std::string& componentName);
    static std::shared_ptr<Units::AttackWeaponOverridingData> CurrentAttackRecord(const Weapon* weapon,
                                                                                  Units::UnitType unitType);
};

template <class T>
class SwitchWeaponUnitComponent : public Units::UnitComponent<Units::BaseObject>,
                                  public Units::IBaseOverridableComponent<T> {
public:
    Engine::Ref<Weapon> extraWeapon;

    using Units::IBaseOverridableComponent<T>::TryApplyOverridingData;
    void TryApplyOverridingData(const T& record) override {
        weaponOverridingData = std::static_pointer_cast<T>(record.Clone());
    }
    std::shared_ptr<Units::IOverridingData> GetCurrentOverridingData(Units::UnitType unitType) override {
        auto record = std::make_shared<T>();
        record->attackWeaponOverridingData = SwitchWeaponSteps::CurrentAttackRecord(extraWeapon.Get(), unitType);
        return record;
    }

    const T* WeaponOverridingData() const { return weaponOverridingData.get(); }

    BOOST_DESCRIBE_CLASS(SwitchWeaponUnitComponent, (), (extraWeapon), (), ())

protected:
    // The attack record that goes with the extra weapon, or none.
    const IWeaponOverridingData* ExtraAttackRecord() const {
        return weaponOverridingData != nullptr ? weaponOverridingData->attackWeaponOverridingData.get() : nullptr;
    }

    std::shared_ptr<T> weaponOverridingData;
};

class DistanceSwitchWeaponUnitComponent
    : public SwitchWeaponUnitComponent<Units::DistanceSwitchAttackWeaponOverridingData>,
      public Core::IUpdate {
public:
    float distanceToSetExtraAttack = 0;
    Engine::Ref<Weapon> mainWeapon;

    ~DistanceSwitchWeaponUnitComponent() override;

    void UnitSpawned() override;
    void Kill(const std::string& killerName, const Units::DamageableInfo& killedAttackInfo) override;
    void OnDestroy() override;
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }
    bool IsRegistered() const { return isRegistered_; }

    BOOST_DESCRIBE_CLASS(DistanceSwitchWeaponUnitComponent,
                         (SwitchWeaponUnitComponent<Units::DistanceSwitchAttackWeaponOverridingData>),
                         (distanceToSetExtraAttack, mainWeapon), (), ())

private:
    void Unregister();

    Engine::Ref<Units::UnitWeaponComponent> unitWeaponComponent_;
    Engine::Ref<Units::BaseUnit> baseUnit_;
    bool isRegistered_ = false;
};

class OrderSwitchWeaponUnitComponent : public SwitchWeaponUnitComponent<Units::OrderSwitchAttackWeaponOverridingData> {
public:
    int attacksCountToSetExtraAttack = 0;
    int attacksCountToSetMainAttack = 0;
    Engine::Ref<Weapon> mainWeapon;

    void UnitSpawned() override;
    void Kill(const std::string& killerName, const Units::DamageableInfo& killedAttackInfo) override;
    void OnDestroy() override;
    int AttacksCount() const { return attacksCount_; }

    BOOST_DESCRIBE_CLASS(OrderSwitchWeaponUnitComponent,
                         (SwitchWeaponUnitComponent<Units::OrderSwitchAttackWeaponOverridingData>),
                         (attacksCountToSetExtraAttack, attacksCountToSetMainAttack, mainWeapon), (), ())

private:
    void CountAttack();
    void ArmMain();
    void ArmExtra();
    void Unsubscribe();

    Engine::Ref<Units::BaseUnit> attachedUnit_;
    Engine::Ref<Units::UnitWeaponComponent> unitWeaponComponent_;
    int attacksCount_ = 0;
    Engine::Subscription attackEnded_;
    Engine::Subscription attackChanged_;
};

}  // namespace Combat
