#pragma once
// AttackComponent: the attack of a weapon that wears out by use (guns,
// melee, zone and flame attacks). It keeps the wear as a whole number of
// attacks left (CurrentAttacksCount) out of DefaultAttacksCount and
// converts it to and from the weapon's durability, 0 to 1:
// - GetDurability: attacks left / default attacks, clamped to 0..1;
// - SetDurability: at least one attack, ceil(default x durability);
// - SetMaxAttacksCount: a new default keeps the share of attacks left,
//   truncated towards zero.
// A default of 0 or less (a remote attacksCount of 0 is legal) gives a
// durability of 0 and keeps a share of 0, so no division by zero ever
// writes a NaN into the weapon's item. A durability that is not a number
// (a corrupt saved value) is logged and read as a full weapon.
//
// Setting CurrentAttacksCount writes the weapon's durability. The enable
// hook registers an equipped attack for the physics step again, the
// disable hook unregisters it.
#include <boost/describe/class.hpp>

#include "combat/base_attack_component.hpp"

namespace Combat {

class AttackComponent : public BaseAttackComponent {
public:
    AttackComponent() { defaultAttacksCount = 1; }

    void Initialize(Weapon* weapon) override;
    void Equip(Units::BaseUnit* unit) override;
    void Fire(bool isDeathAttack) override;
    float GetDurability() const override;
    float GetDurabilityFromSaveData(Units::UnitType unitType) const override;
    // A weapon not counted yet (never equipped, no durability given) is full.
    int GetAttackCountLeft() const override {
        return currentAttacksCount < 0 ? defaultAttacksCount : currentAttacksCount;
    }
    int GetAttackCountLeftFromTemplate(Units::UnitType unitType) const override;
    int GetDefaultAttacksCount() const override { return defaultAttacksCount; }
    void SetMaxAttacksCount(int count) override;
    void SetDurability(float value) override;
    AttackDamageInfo GetAttackDamage() override { return AttackDamageInfo(); }
    virtual void OnEnableHook();
    virtual void OnDisableHook();

    void OnEnable() override { OnEnableHook(); }
    void OnDisable() override { OnDisableHook(); }

    int CurrentAttacksCount() const { return currentAttacksCount; }
    void SetCurrentAttacksCount(int value);
#ifdef HF_DEVELOPER_TOOLS
    // Developer tool: one attack less.
    void EditorDecrease() { SetCurrentAttacksCount(currentAttacksCount - 1); }
#endif

    BOOST_DESCRIBE_CLASS(AttackComponent, (BaseAttackComponent), (), (), ())

protected:
    // -1 until the first equip or durability sets it.
    int currentAttacksCount = -1;
};

}  // namespace Combat
