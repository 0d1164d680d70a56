#pragma once
// What units see of the weapons of the combat subsystem: the weapon in a
// unit's hand and its attack component. Combat's Weapon and
// BaseAttackComponent implement these; units never include combat.
//
// Every operation past the first group has a harmless default, so that a
// test double implements only what it shows.
#include <memory>
#include <string>

#include "combat/model/vocabulary/i_weapon_overriding_data.hpp"
#include "platform/events/event.hpp"
#include "units/model/vocabulary/combat_type.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Inventory {
class IBackpackItem;
}

namespace Units {

class BaseObject;
class BaseUnit;

class IAttackComponent {
public:
    virtual ~IAttackComponent() = default;
    // Unless the attack may run without enemies, the fire delay restarts at
    // 0 with the first-attack delay as the next delay.
    virtual void ResetFireDelay() = 0;

    // The attack starts afresh (the unit respawned).
    virtual void Respawn() {}
    // While any reason is present the weapon does not fire; a reason added
    // twice is held once.
    virtual void AddShootBlocker(const void* reason) { (void)reason; }
    virtual void RemoveShootBlocker(const void* reason) { (void)reason; }
    // Raised after an attack that dealt damage (damage, attacks left); none
    // for an attack without the event.
    virtual Engine::Event<float, int>* OnFired() { return nullptr; }
    // A melee attack, and whether it keeps attacking on a kill.
    virtual bool IsMelee() const { return false; }
    virtual bool ShouldAttackOnKill() const { return false; }
    // A new attack overriding record of this attack's values for the unit
    // type; none for an attack without such records.
    virtual std::shared_ptr<Combat::IWeaponOverridingData> GetCurrentOverridingData(UnitType unitType) const {
        (void)unitType;
        return nullptr;
    }
    // The weapon's remaining durability (0 to 1).
    virtual float GetDurability() const { return 1; }
};

class IWeapon {
public:
    virtual ~IWeapon() = default;
    // The distance within which a unit holding the weapon stops walking
    // toward its target.
    virtual float WalkRadius() const = 0;
    // The weapon's attack component, or none.
    virtual IAttackComponent* AttackComponent() const = 0;
    // The weapon's combat kind; the unit's animation chooses its clips and
    // attack speed by it.
    virtual Units::CombatType CombatType() const = 0;
    // The distance at which the weapon hits, and the larger one at which a
    // unit holding it starts aiming.
    virtual float AttackRadius() const = 0;
    virtual float AimRadius() const = 0;
    // The half-angles (degrees) of the sectors within which the unit
    // attacks and aims; 0 or less: any direction.
    virtual float AttackAngle() const { return 0.0f; }
    virtual float AimAngle() const { return 0.0f; }
    // How far ahead of the unit the sectors' apex lies.
    virtual float ZOffsetForAttackAngledArea() const { return 0.0f; }
    // The radius of the larger sphere that a target must leave to be lost.
    virtual float ExtraExitRadius() const { return 0.0f; }

    // The weapon's scene object, or none.
    virtual Engine::GameObject* WeaponObject() const { return nullptr; }
    virtual std::string WeaponKey() const { return {}; }
    // Prepares the weapon for a unit of the type (its common data for that
    // type), then starts it.
    virtual void Initialize(UnitType unitType, bool isPickableByReward, bool isOneTimeReward) {
        (void)unitType;
        (void)isPickableByReward;
        (void)isOneTimeReward;
    }
    virtual void Execute() {}
    virtual void SetShooter(BaseObject* shooter) { (void)shooter; }
    virtual void Equip(BaseUnit* unit) { (void)unit; }
    virtual void UnEquip() {}
    virtual bool IsEquipped() const { return false; }
    // Marks the weapon dropped and raises its dropped events.
    virtual void DropWeapon() {}
    // With shouldDropPickableWeapon and durability left, the weapon stays
    // in the world as a pickable weapon; otherwise its object is destroyed
    // and OnDestroyed raised.
    virtual void DestroyWeapon(bool shouldDropPickableWeapon) { (void)shouldDropPickableWeapon; }
    // Hands the record to the weapon's parts: the weapon, the first
    // component of the record's kind, and always the attack component.
    virtual void TryApplyOverridingData(const Combat::IWeaponOverridingData* record) { (void)record; }
    // The weapon's own physics on or off (a dead unit's weapon goes off).
    virtual void SetPhysicsEnabled(bool isOn, bool shouldEnableCollision) {
        (void)isOn;
        (void)shouldEnableCollision;
    }
    // The weapon's backpack item (made on first use), or none.
    virtual std::shared_ptr<Inventory::IBackpackItem> WeaponBackpackItem() { return nullptr; }
    virtual void SetBackpackItem(std::shared_ptr<Inventory::IBackpackItem> item) { (void)item; }
    virtual bool IsPickable() const { return false; }
    virtual void SetIsPickable(bool value) { (void)value; }
    virtual bool IsDropped() const { return false; }
    virtual void SetIsDropped(bool value) { (void)value; }
    // Relayed by the unit's weapon component; none for a weapon without it.
    virtual Engine::Event<>* OnDeathAttackStarted() { return nullptr; }
    // The damage of one plain attack as an int, at least 1.
    virtual int GetIntDamage(bool isUseMultiplier, bool isUseClothes) const {
        (void)isUseMultiplier;
        (void)isUseClothes;
        return 1;
    }
};

}  // namespace Units
