#pragma once
// ZoneAttackComponent: the attack of weapons that strike an area over
// time. Each fire reports the shot; unless the unit is still attacking it
// then plays the attack's effects, freezes the unit's movement and locks its
// rotation when the attack says so, plays the attack animation when
// attackInfo rewrites it, and runs a sequence bound to the component: after
// the randomised fire delay it places a damage zone from the pool at
// zoneSpawnPoint (initialised without remote record and not enabled, the
// unit as owner; Damage, DelayToTakeDamage, the sphere radius Radius and
// Angle ZoneAngle taken from here; then enabled, so its first damage comes
// DelayToTakeDamage later), and after DisableZoneInterval it disables the
// zone and returns it to the pool. Each fire has its own zone, so zones of
// successive fires may overlap in time. A zone already back in the pool is
// left alone; a component destroyed with zones out takes them back.
//
// The animation's end ends the attack after DelayAfterFire seconds of
// unscaled time (a delayed call bound to the component), at once without a
// delay: movement and rotation given back, and, while the unit attacks, its
// IsAttacking cleared and OnAttackEnded raised. Without a rewritten
// animation this component neither plays nor ends one.
//
// The zone values come from zoneAttackSettingsByUnits for the unit's type;
// a ZoneAttackWeaponOverridingData replaces each value that is 0 or more.
// The unit's death stops the attack's effects. attackEffects holds, per
// attack animation, the effects played with the attack.
#include <boost/describe/class.hpp>
#include <map>
#include <string>
#include <vector>

#include "combat/attacks/damage_over_time_zone_overlap.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/model/animation_settings.hpp"
#include "combat/model/attack_info.hpp"
#include "combat/model/zone_attack_settings.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "units/model/vocabulary/animation_attack_type.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Engine {
class Transform;
}
namespace UI {
class EffectHandler;
}

namespace Weapons::WeaponComponents {

class ZoneAttackComponent : public Combat::BaseAttackComponent {
public:
    std::map<Units::UnitType, Combat::ZoneAttackSettings> zoneAttackSettingsByUnits;
    Core::AttackInfo attackInfo;
    Engine::Ref<Combat::DamageOverTimeZoneOverlap> damageZoneOverlapTemplate;
    bool shouldUseAttackEffect = false;
    std::map<Units::AnimationAttackType, std::vector<UI::EffectGenerationInfo>> attackEffects;
    Engine::Ref<Engine::Transform> zoneSpawnPoint;

    // The zone values in force.
    float Radius = 0;
    float DelayToTakeDamage = 0;
    float DisableZoneInterval = 0;
    float ZoneAngle = 360;
    float DelayAfterFire = 0;
    Combat::AnimationSettings AnimationSettings;

    ~ZoneAttackComponent() override;

    void Equip(Units::BaseUnit* unit) override;
    void UnEquip() override;
    int DefaultAttacksCount() const override { return ownDefaultAttacksCount; }
    void SetDefaultAttacksCount(int count) override { ownDefaultAttacksCount = count; }
    int GetDefaultAttacksCount() const override { return defaultAttacksCount; }
    void TryApplyOverridingData(const Combat::IWeaponOverridingData* data) override;
    void StopAllEffects() override;
    void Fire(bool isDeathAttack) override;
    void ApplyAttackSettingsByUnits(Units::UnitType unitType) override;
    void OnObjectDestroyed() override;

    void EndAttack();
    // The zones placed and not yet taken back.
    const std::vector<Engine::Ref<Combat::DamageOverTimeZoneOverlap>>& PlacedZones() const { return placedZones; }
    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(ZoneAttackComponent, (Combat::BaseAttackComponent),
                         (zoneAttackSettingsByUnits, attackInfo, damageZoneOverlapTemplate, shouldUseAttackEffect,
                          attackEffects, zoneSpawnPoint),
                         (), ())

private:
    void PlayAttackEffects();
    Combat::DamageOverTimeZoneOverlap* PlaceZone();
    void RemoveZone(const Engine::Ref<Combat::DamageOverTimeZoneOverlap>& zone);
    void OnAnimationEnded();
    void KillSequences();

    int ownDefaultAttacksCount = 0;
    std::vector<Engine::Ref<UI::EffectHandler>> currentAttackEffectHandlers;
    std::vector<Engine::Ref<Combat::DamageOverTimeZoneOverlap>> placedZones;
    std::vector<Engine::TweenPtr> sequences;
    Engine::TweenPtr endCall;
    Engine::Subscription unitKilled_;
};

}  // namespace Weapons::WeaponComponents
