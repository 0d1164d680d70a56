#pragma once
// WeaponBaseThrowComponent: the attack base of the thrown weapons (the held
// throw, the pack, the boomerang). It counts the throws left and exposes
// that count as the weapon's durability; writing the count
// (SetCurrentBulletsCount) writes the durability into the weapon's item.
//
//   GetDurability       throws left / defaultBulletsCount, clamped to 0..1;
//                       0 for a default of 0 or less.
//   SetDurability(d)    n = defaultBulletsCount x d rounded to the nearest
//                       integer (halves to even); the count is n when above
//                       1, else 1 (a loaded throw weapon has a throw). A
//                       durability that is not a number reads as 1.
//   SetMaxAttacksCount  keeps the share of throws left (0 from a default of
//                       0 or less): the count is share x count, truncated;
//                       the same maximum again changes nothing.
//   GetDurabilityFromSaveData(unit type)  with a remote record of the
//                       weapon: throws left / the record's attacks count
//                       for the unit type when above 0, else the default
//                       (clamped to 0..1, 0 for a maximum of 0 or less);
//                       without one: GetDurability.
//   GetAttackCountLeftFromTemplate(unit type)  with attack overriding data
//                       of the unit type: that durability x its attacks
//                       count, truncated; else the throws left.
//
// GetAttackDamage: critical when a uniform draw in [0, 1] is below
// criticalChance; the damage is GetDamage with the multiplier, the clothes
// bonus and the multi-target factor, computed when the record's Damage is
// invoked (through a handle: none once the component is gone, so a pack
// item that outlives its pack deals 0); FirstHit, or CriticalHit for a
// critical throw.
//
// The release of a throw is a delayed call of throwDelay seconds linked to
// the component's object (StartRelease), so destroying the weapon cancels
// it; the target is remembered as a reference for it.
//
// Initialize takes the rigidbody of a UniversalWeapon; a throw component
// left without one logs a content error naming the weapon's template, and
// its releases throw nothing.
#include <boost/describe/class.hpp>
#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "combat/base_attack_component.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/life_handle.hpp"
#include "units/model/weapon_switch_type.hpp"

namespace Engine {
class Rigidbody;
}

namespace Combat {

class WeaponCollisionDamageComponent;

class WeaponBaseThrowComponent : public BaseAttackComponent {
public:
    int defaultBulletsCount = 0;
    float force = 300;
    float criticalChance = 0;
    float throwDelay = 0;
    Engine::Ref<Engine::Rigidbody> rigidbody;

    int CurrentBulletsCount() const { return currentBulletsCount; }
    void SetCurrentBulletsCount(int value);

    // Overrides, in slot order.
    void Initialize(Weapon* weapon) override;
    int DefaultAttacksCount() const override { return defaultBulletsCount; }
    void SetDefaultAttacksCount(int count) override { defaultBulletsCount = count; }
    float GetDurability() const override;
    float GetDurabilityFromSaveData(Units::UnitType unitType) const override;
    int GetAttackCountLeft() const override { return currentBulletsCount; }
    int GetAttackCountLeftFromTemplate(Units::UnitType unitType) const override;
    int GetDefaultAttacksCount() const override { return defaultBulletsCount; }
    void SetMaxAttacksCount(int count) override;
    void SetDurability(float durability) override;
    AttackDamageInfo GetAttackDamage() override;
    void OnObjectDestroyed() override;

    // The unit lets go of this weapon (its holster reacts).
    void SwitchWeapon(Units::WeaponSwitchType weaponSwitchType);
    bool IsReleasePending() const;

    BOOST_DESCRIBE_CLASS(WeaponBaseThrowComponent, (BaseAttackComponent),
                         (defaultBulletsCount, force, criticalChance, throwDelay, rigidbody), (), ())

protected:
    // Starts the release of the current throw: `release` runs with the
    // component after throwDelay seconds, unless the weapon is gone.
    void StartRelease(std::function<void(WeaponBaseThrowComponent&)> release);
    // The horizontal direction from the component to `position`, unit
    // length, or zero when they stand on one vertical.
    glm::vec3 ThrowDirection(const glm::vec3& position) const;
    // "Bullet" for a player's throw, else "EnemyBullet".
    int ThrowLayer() const;
    // The template's name for content errors.
    std::string TemplateName() const;
    // The report of a thrown weapon's hit list: modificators on every hit
    // in list order; when a hit took damage, the hit reported, a throw spent
    // (unless the weapon cannot waste bullets: only the wear stops), then
    // the fire and the damage reported, the multi-target counter kept across
    // those two when keepTargetsCount. True when a hit took damage and the
    // component is still there.
    bool ReportDamagingHits(const std::vector<HitInfo>& hits, bool keepTargetsCount);
    // Arms `damage` with the current record's damage and critical flag, the
    // shooter as owner and `destroyAfterHit`; each collider that took
    // damage is counted for the multi-target factor (InvokeOnAnyHit) and
    // each hit list goes to `onHits`, both through the component's handle.
    using HitsHandler = void (*)(WeaponBaseThrowComponent& component, const std::vector<HitInfo>& hits);
    void ArmDamage(WeaponCollisionDamageComponent& damage, bool destroyAfterHit, HitsHandler onHits);
    // What callbacks that may outlive the component reach it through.
    Engine::LifeHandle<WeaponBaseThrowComponent> Handle() { return throwLife_.Handle(this); }

    int currentBulletsCount = 0;
    Engine::Ref<Units::BaseObject> throwTarget;
    Engine::TweenPtr releaseCall;

private:
    Engine::LifeSlot<WeaponBaseThrowComponent> throwLife_;
};

}  // namespace Combat
