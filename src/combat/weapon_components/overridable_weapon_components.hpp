#pragma once
// The weapon components that take remote overriding records (each its own
// record type, every listed field replaced whatever its sign):
//
// DistanceDamageWeaponComponent: while equipped it answers the weapon's
// distance-damage request for a target with damageCurve(t), t = 0 when the
// range's bounds are equal, else clamp((d - min) / (max - min), 0, 1), d the
// 3D distance from the holder to the target.
//
// UnitSpeedWeaponComponent: speedToDecrease is added unchanged to the
// holder's speed from Equip to UnEquip (a negative value slows it); a value
// overridden while held takes effect at the next Equip.
//
// BunchWeaponComponent: every fired event counts; when attacksInBunch <=
// the count (so a bunch of 2.5 pauses after every third attack), the count
// restarts and the attack is blocked for bunchReloadDelay seconds of
// unscaled time (a call linked to this object). The holder's losing its
// enemies restarts the count.
#include <boost/describe/class.hpp>
#include <memory>
#include <typeindex>

#include "combat/model/i_weapon_overridable_component.hpp"
#include "combat/weapon_base_component.hpp"
#include "core/custom_types/min_max_type.hpp"
#include "platform/events/event.hpp"
#include "platform/tween/animation_curve.hpp"
#include "platform/tween/tween.hpp"

namespace Engine {
class Transform;
}

namespace Combat {

class DistanceDamageWeaponComponent : public WeaponBaseComponent, public IWeaponOverridingDataOwner {
public:
    Engine::AnimationCurve damageCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue damageRanges;

    ~DistanceDamageWeaponComponent() override;
    void Equip(Units::BaseUnit* unit) override;
    void UnEquip() override;
    std::type_index OverridingDataType() const override;
    bool AcceptsOverridingData(const IWeaponOverridingData& record) const override;
    void TryApplyOverridingData(const IWeaponOverridingData* data) override;
    std::shared_ptr<IWeaponOverridingData> GetCurrentOverridingData(Units::UnitType unitType) const override;

    float GetDamageMultiplier(const Engine::Transform* target) const;

    BOOST_DESCRIBE_CLASS(DistanceDamageWeaponComponent, (WeaponBaseComponent), (damageCurve, damageRanges), (), ())

private:
    void Release();
    bool answering = false;
};

class UnitSpeedWeaponComponent : public WeaponBaseComponent, public IWeaponOverridingDataOwner {
public:
    float speedToDecrease = 0;

    void Equip(Units::BaseUnit* unit) override;
    void UnEquip() override;
    std::type_index OverridingDataType() const override;
    bool AcceptsOverridingData(const IWeaponOverridingData& record) const override;
    void TryApplyOverridingData(const IWeaponOverridingData* data) override;
    std::shared_ptr<IWeaponOverridingData> GetCurrentOverridingData(Units::UnitType unitType) const override;

    BOOST_DESCRIBE_CLASS(UnitSpeedWeaponComponent, (WeaponBaseComponent), (speedToDecrease), (), ())
};

class BunchWeaponComponent : public WeaponBaseComponent, public IWeaponOverridingDataOwner {
public:
    float attacksInBunch = 0;
    float bunchReloadDelay = 0;
    int currentAttacksCount = 0;

    ~BunchWeaponComponent() override;
    void Equip(Units::BaseUnit* unit) override;
    void UnEquip() override;
    void OnDestroy() override;
    std::type_index OverridingDataType() const override;
    bool AcceptsOverridingData(const IWeaponOverridingData& record) const override;
    void TryApplyOverridingData(const IWeaponOverridingData* data) override;
    std::shared_ptr<IWeaponOverridingData> GetCurrentOverridingData(Units::UnitType unitType) const override;

    bool IsPausing() const { return static_cast<bool>(reloadCall); }

    BOOST_DESCRIBE_CLASS(BunchWeaponComponent, (WeaponBaseComponent),
                         (attacksInBunch, bunchReloadDelay, currentAttacksCount), (), ())

private:
    void Weapon_OnFired();
    Engine::TweenPtr reloadCall;
    Engine::Subscription fired_;
    Engine::Subscription enemyNear_;
};

}  // namespace Combat
