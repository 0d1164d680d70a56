#pragma once
// Weapon: the weapon scene component (a template and the instance in a
// unit's hand). This is its first form, with what the units read: the walk
// radius, the attack component, the death tuning it applies to the units
// it kills (as their killing object, with no slicing and no part-sticking
// object yet), the remote death tuning of its remote configuration, and
// its physics switch (stored; the weapon's body comes with its own work).
#include <boost/describe/class.hpp>

#include "combat/base_attack_component.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "units/core/i_weapon.hpp"
#include "units/damage/applied_death_on_unit_info.hpp"
#include "units/damage/i_killing_object.hpp"

namespace Combat {

struct WeaponRemoteConfig;

class Weapon : public Engine::Behaviour, public Units::IWeapon, public Units::IKillingObject {
public:
    // Within this distance of its target a unit holding the weapon stops
    // walking.
    float walkRadius = 0;
    Engine::Ref<BaseAttackComponent> attackComponent;
    Units::AppliedDeathOnUnitInfo appliedDeathOnUnitInfo;

    float WalkRadius() const override { return walkRadius; }
    Units::IAttackComponent* AttackComponent() const override { return attackComponent.Get(); }
    void SetPhysicsEnabled(bool isOn, bool shouldEnableCollision) override {
        isPhysicsEnabled_ = isOn;
        isCollisionEnabled_ = shouldEnableCollision;
    }
    bool IsPhysicsEnabled() const { return isPhysicsEnabled_; }
    bool IsCollisionEnabled() const { return isCollisionEnabled_; }

    Units::AppliedDeathOnUnitInfo* AppliedDeathOnUnitInfo() override { return &appliedDeathOnUnitInfo; }
    Units::IStickBodyBreakingPartObject* StickBodyBreakingPartObject() const override { return nullptr; }
    Units::ICanSlice* SlicingObject() const override { return nullptr; }

    // Applies the remote configuration's death tuning (each entry of its
    // death type overrides, in order) to this weapon.
    void TryApplyRemoteConfig(const WeaponRemoteConfig& config);

    BOOST_DESCRIBE_CLASS(Weapon, (), (walkRadius, attackComponent, appliedDeathOnUnitInfo), (), ())

private:
    bool isPhysicsEnabled_ = false;
    bool isCollisionEnabled_ = false;
};

}  // namespace Combat
