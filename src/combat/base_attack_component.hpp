#pragma once
// BaseAttackComponent: the attack of a weapon. This first form holds what
// the units use:
//   - the attack settings per unit type (GetAttackSettingsByUnitType; a
//     type without an entry gives none) and the default attack count;
//   - TryApplyOverridingData: each number of an AttackWeaponOverridingData
//     that is 0 or more replaces the value of every unit type's settings
//     (attacksCount the maximum attacks), a negative one keeps it;
//   - shoot blockers: while any reason is present the weapon does not fire
//     (a reason added twice is held once);
//   - OnFired (damage, attacks left), raised by an attack that dealt damage
//     (ReportAttack);
//   - ResetFireDelay: unless the attack may run without enemies, the fire
//     delay restarts at 0 with the first-attack delay as the next delay;
//   - GetDurability: the attacks left over the maximum; Respawn refills
//     them.
// The attack run itself (delays, targets, damage areas) comes with the
// weapons.
#include <boost/describe/class.hpp>
#include <optional>
#include <set>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "units/model/i_weapon.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Combat {

struct DamageArea {
    float damageRadius = 0;
};
BOOST_DESCRIBE_STRUCT(DamageArea, (), (damageRadius))

struct AttackSettings {
    float firstAttackDelay = 0;
    float fireDelay = 1;
    float additionalDelayAfterCritical = 0;
    int damage = 1;
    float armourDamage = 0;
    float fireVariation = 0;
    DamageArea damageArea;
    DamageArea criticalDamageArea;
    int attackLayerMask = -1;
    float damageDelay = 0;
    float criticalDamageDelay = 0;
    float criticalDamageMultiplier = 1;
};
BOOST_DESCRIBE_STRUCT(AttackSettings, (),
                      (firstAttackDelay, fireDelay, additionalDelayAfterCritical, damage, armourDamage, fireVariation,
                       damageArea, criticalDamageArea, attackLayerMask, damageDelay, criticalDamageDelay,
                       criticalDamageMultiplier))

struct AttackSettingsByUnitType {
    Units::UnitType unitType = Units::UnitType::None;
    AttackSettings settings;
};
BOOST_DESCRIBE_STRUCT(AttackSettingsByUnitType, (), (unitType, settings))

class BaseAttackComponent : public Engine::Behaviour, public Units::IAttackComponent {
public:
    float firstAttackDelay = 0;
    // An attack that may run without enemies keeps its fire delay.
    bool canAttackWithoutEnemies = false;
    std::vector<AttackSettingsByUnitType> attackSettings;
    int defaultAttacksCount = 0;

    // The fire delay running now and the delay it runs toward.
    float currentFireDelay = 0;
    float currentDelay = 0;

    Engine::Event<float, int> Fired;

    void ResetFireDelay() override {
        ++resetCount_;
        if (canAttackWithoutEnemies) return;
        currentFireDelay = 0;
        currentDelay = firstAttackDelay;
    }
    int ResetCount() const { return resetCount_; }

    const AttackSettings* GetAttackSettingsByUnitType(Units::UnitType unitType) const;
    int DefaultAttacksCount() const { return defaultAttacksCount; }
    int MaxAttacksCount() const { return maxAttacksCount_.value_or(defaultAttacksCount); }
    int AttacksLeft() const { return attacksLeft_.value_or(MaxAttacksCount()); }

    virtual void TryApplyOverridingData(const Units::IOverridingData* data);

    void Respawn() override { attacksLeft_.reset(); }
    void AddShootBlocker(const void* reason) override { shootBlockers_.insert(reason); }
    void RemoveShootBlocker(const void* reason) override { shootBlockers_.erase(reason); }
    bool IsShootBlocked() const { return !shootBlockers_.empty(); }
    Engine::Event<float, int>* OnFired() override { return &Fired; }
    bool FillOverridingData(Units::AttackWeaponOverridingData& data, Units::UnitType unitType) const override;
    float GetDurability() const override;

    // One attack: nothing while blocked; an attack that dealt damage spends
    // an attack and raises OnFired. False when blocked.
    bool ReportAttack(float damage);

    BOOST_DESCRIBE_CLASS(BaseAttackComponent, (),
                         (firstAttackDelay, canAttackWithoutEnemies, attackSettings, defaultAttacksCount), (), ())

protected:
    std::optional<int> maxAttacksCount_;
    std::optional<int> attacksLeft_;

private:
    int resetCount_ = 0;
    std::set<const void*> shootBlockers_;
};

// The melee attack: its damage radius, critical attacks and whether it keeps
// attacking on a kill.
class MeleeAttackComponent : public BaseAttackComponent {
public:
    bool shouldAttackOnKill = false;
    bool canUseCriticalAttack = true;

    bool IsMelee() const override { return true; }
    bool ShouldAttackOnKill() const override { return shouldAttackOnKill; }
    void TryApplyOverridingData(const Units::IOverridingData* data) override;
    bool FillOverridingData(Units::AttackWeaponOverridingData& data, Units::UnitType unitType) const override;

    BOOST_DESCRIBE_CLASS(MeleeAttackComponent, (BaseAttackComponent), (shouldAttackOnKill, canUseCriticalAttack), (),
                         ())
};

}  // namespace Combat
