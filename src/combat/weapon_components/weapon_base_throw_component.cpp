/*
 * Keeps the count of throws left and runs a throw from its delayed release to the report of its
 * hits. StartRelease waits and then runs the step passed to it; ArmDamage loads a collision damage
 * component with the current damage record, and that component's hits come back through a life
 * handle. ReportDamagingHits then applies modificators, spends the throw and raises the attack's
 * events. Outside code called along the way may destroy the component, so it is looked up or
 * tested again before its members are used.
 */
#include "combat/weapon_components/weapon_base_throw_component.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_components/weapon_collision_damage_component.hpp"
#include "combat/weapon_data_factory.hpp"
#include "core/extensions/layers.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/util/random.hpp"
#include "units/base_unit.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"
#include "units/unit_weapon_component.hpp"

namespace Combat {

// The count is stored as given, and only the share derived from it is clamped. GetDurability reads
// the count and defaultBulletsCount, so both must be up to date before the weapon is written.
void WeaponBaseThrowComponent::SetCurrentBulletsCount(int value) {
    currentBulletsCount = value;
    if (Weapon* w = weapon.Get()) w->SetDurability(GetDurability());
}

void WeaponBaseThrowComponent::Initialize(Weapon* value) {
    // The cast gives null for a null weapon or another weapon kind, and a rigidbody already set on
    // the component then stays.
    if (auto* universal = dynamic_cast<UniversalWeapon*>(value)) rigidbody = universal->rigidbody;
    BaseAttackComponent::Initialize(value);
    if (value != nullptr && !rigidbody)
        Engine::Log::Error("Content error: the throw weapon " + TemplateName() +
                           " has no rigidbody: it throws nothing");
}

std::string WeaponBaseThrowComponent::TemplateName() const {
    const Weapon* w = weapon.Get();
    return Engine::Log::Printable(w != nullptr ? w->weaponKey : std::string()) + " (" +
           Engine::Log::Printable(gameObject()->name()) + ")";
}

float WeaponBaseThrowComponent::GetDurability() const {
    if (defaultBulletsCount <= 0) return 0;
    // The casts come before the division because an integer division would turn 3 of 5 into 0
    // instead of 0.6. The upper clamp matters when SetDefaultAttacksCount lowers the maximum
    // without touching the count: 5 left of 3 reads as 1.
    return std::clamp(static_cast<float>(currentBulletsCount) / static_cast<float>(defaultBulletsCount), 0.0f, 1.0f);
}

float WeaponBaseThrowComponent::GetDurabilityFromSaveData(Units::UnitType unitType) const {
    const Weapon* w = weapon.Get();
    if (w == nullptr) return GetDurability();
    const WeaponRemoteConfig* remote = nullptr;
    const WeaponCommonData* common = nullptr;
    Inventory::WeaponDataFactory::GetWeaponData(*w, unitType, remote, common);
    if (remote == nullptr) return GetDurability();
    const Units::AttackWeaponOverridingData* record = nullptr;
    int maximum = defaultBulletsCount;
    // A record with no positive attacksCount leaves the component's own default as the maximum.
    // With 3 throws left and a default of 5, a record of 10 gives 0.3, while a record of 0 gives
    // 0.6.
    if (remote->TryGetWeaponOverridingData(unitType, record) && record->attacksCount > 0)
        maximum = record->attacksCount;
    if (maximum <= 0) return 0;
    return std::clamp(static_cast<float>(currentBulletsCount) / static_cast<float>(maximum), 0.0f, 1.0f);
}

int WeaponBaseThrowComponent::GetAttackCountLeftFromTemplate(Units::UnitType unitType) const {
    const Weapon* w = weapon.Get();
    if (w == nullptr) return currentBulletsCount;
    const WeaponRemoteConfig* remote = nullptr;
    const WeaponCommonData* common = nullptr;
    Inventory::WeaponDataFactory::GetWeaponData(*w, unitType, remote, common);
    const Units::AttackWeaponOverridingData* record = nullptr;
    if (remote == nullptr || !remote->TryGetWeaponOverridingData(unitType, record)) return currentBulletsCount;
    // The clamped share caps the result at the record's count: 12 throws left against a record of
    // 10 give 10. A record of 0 gives 0, although the share itself is then taken from the default.
    return static_cast<int>(GetDurabilityFromSaveData(unitType) * static_cast<float>(record->attacksCount));
}

void WeaponBaseThrowComponent::SetMaxAttacksCount(int count) {
    // The same maximum (as every equip sets it) keeps the count as it is:
    // the share's rounding never costs a throw.
    if (count == defaultBulletsCount) return;
    // From a default of 0 or less the share is 0, with no division.
    const float share = defaultBulletsCount > 0
                            ? static_cast<float>(currentBulletsCount) / static_cast<float>(defaultBulletsCount)
                            : 0.0f;
    // The new maximum must be in place before the count is written, since that write derives the
    // weapon's durability from it. Going from 3 of 5 to a maximum of 10 gives 6 throws and a
    // durability of 0.6; against the old maximum, 6 of 5 would be written as 1.
    defaultBulletsCount = count;
    SetCurrentBulletsCount(static_cast<int>(share * static_cast<float>(count)));
}

void WeaponBaseThrowComponent::SetDurability(float durability) {
    // Infinities are caught here as well as NaN, because converting an infinite product to int
    // below would be undefined.
    if (!std::isfinite(durability)) {
        Engine::Log::Error("Throw weapon " + TemplateName() +
                           ": a durability that is not a number reads as a full weapon");
        durability = 1;
    }
    // The nearest integer, halves to even (the default rounding mode).
    const float n = std::nearbyint(static_cast<float>(defaultBulletsCount) * durability);
    // With a default of 5, a durability of 0.5 gives 2.5 and so 2 throws, and 0.1 gives 0.5, which
    // rounds to 0 and is raised to 1.
    SetCurrentBulletsCount(n > 1.0f ? static_cast<int>(n) : 1);
}

AttackDamageInfo WeaponBaseThrowComponent::GetAttackDamage() {
    // Drawn once and captured, so the record's flag and its later damage agree. A chance of 0
    // never gives a critical throw, as no draw is below 0.
    const bool isCritical = Engine::Random::value() < criticalChance;
    const Engine::LifeHandle<WeaponBaseThrowComponent> handle = throwLife_.Handle(this);
    return AttackDamageInfo(
        isCritical,
        [handle, isCritical] {
            const WeaponBaseThrowComponent* self = handle.Get();
            return self != nullptr ? self->GetDamage(isCritical, true, true, true) : 0;
        },
        Units::AnimationAttackType::FirstHit, false, false, true);
}

bool WeaponBaseThrowComponent::ReportDamagingHits(const std::vector<HitInfo>& hits, bool keepTargetsCount) {
    // This reference turns empty when the component is destroyed, which the calls below may cause;
    // it is tested after them and before the next member is used.
    Engine::Ref<WeaponBaseThrowComponent> self(this);
    for (const HitInfo& hit : hits) {
        ApplyModificators(hit.sceneObject.Get(), hit.damageableInfo);
        if (!self) return false;
    }
    const bool damaged =
        std::any_of(hits.begin(), hits.end(), [](const HitInfo& hit) { return static_cast<bool>(hit.damageable); });
    if (!damaged) return false;
    // A copy, so the hit and fire reports carry the same record even if a listener replaces the
    // current one.
    const AttackDamageInfo info = CurrentDamageInfo();
    InvokeOnHit(info, hits);
    if (!self) return false;
    // Spent after the hit report and before the fire report, so fire listeners already read the
    // lower count.
    if (canWasteBullets) SetCurrentBulletsCount(currentBulletsCount - 1);
    const int counted = attackedTargets;
    InvokeOnFired(info);
    if (!self) return false;
    InvokeOnAttackDamaged();
    if (!self) return false;
    if (keepTargetsCount) attackedTargets = counted;
    return true;
}

void WeaponBaseThrowComponent::ArmDamage(WeaponCollisionDamageComponent& damage, bool destroyAfterHit,
                                         HitsHandler onHits) {
    const AttackDamageInfo& info = CurrentDamageInfo();
    const Engine::LifeHandle<WeaponBaseThrowComponent> handle = Handle();
    // The lambda captures the record by value, although info is a reference, so the armed damage
    // stays that of this throw when a later attack replaces the current record.
    damage.SetDamage([info] { return info.Damage(); }, info.IsCritical(), shooter.Get(), destroyAfterHit,
                     [handle](Engine::Collider* collider) {
                         if (WeaponBaseThrowComponent* thrower = handle.Get()) thrower->InvokeOnAnyHit(collider);
                     },
                     [handle, onHits](const std::vector<HitInfo>& hits) {
                         if (WeaponBaseThrowComponent* thrower = handle.Get()) onHits(*thrower, hits);
                     });
}

void WeaponBaseThrowComponent::SwitchWeapon(Units::WeaponSwitchType weaponSwitchType) {
    Units::BaseUnit* unit = shooter.Get();
    if (unit == nullptr) return;
    if (Units::UnitWeaponComponent* weapons = unit->GetUnitWeaponComponent())
        weapons->RemoveWeapon(weapon.Get(), weaponSwitchType);
}

bool WeaponBaseThrowComponent::IsReleasePending() const { return releaseCall && releaseCall->IsActive(); }

void WeaponBaseThrowComponent::StartRelease(std::function<void(WeaponBaseThrowComponent&)> release) {
    // One release at most is pending: starting another cancels the first and begins the delay
    // anew.
    if (releaseCall) releaseCall->Kill();
    const Engine::LifeHandle<WeaponBaseThrowComponent> handle = throwLife_.Handle(this);
    releaseCall = Engine::Tweens::DelayedCall(
        throwDelay,
        [handle, release = std::move(release)] {
            WeaponBaseThrowComponent* self = handle.Get();
            if (self == nullptr) return;
            // Cleared before the release runs, so IsReleasePending is false inside it and a
            // release that starts another keeps the new call. Nothing touches the component after
            // the release, which may destroy it.
            self->releaseCall.reset();
            release(*self);
        },
        false);
    // The link covers the destruction of the object, and the handle above covers a component that
    // is gone by the time the call runs.
    releaseCall->SetLink(gameObject());
}

glm::vec3 WeaponBaseThrowComponent::ThrowDirection(const glm::vec3& position) const {
    const glm::vec3 d = position - transform()->position();
    const glm::vec3 flat(d.x, 0.0f, d.z);
    const float length = glm::length(flat);
    // From (0, 2, 0) to (3, 0, 4) the flat vector is (3, 0, 4) with length 5, giving (0.6, 0,
    // 0.8). The threshold keeps a target straight above or below from causing a division by zero.
    return length > 0.00001f ? flat / length : glm::vec3(0.0f);
}

int WeaponBaseThrowComponent::ThrowLayer() const {
    const Units::BaseUnit* unit = shooter.Get();
    // A throw whose shooter is gone also counts as an enemy's.
    return unit != nullptr && unit->GetUnitType() == Units::UnitType::Player ? Helper::Layers::Bullet()
                                                                             : Helper::Layers::EnemyBullet();
}

void WeaponBaseThrowComponent::OnObjectDestroyed() {
    BaseAttackComponent::OnObjectDestroyed();
    // Killed as well as dropped, so a waiting release does not run for a destroyed weapon.
    if (releaseCall) releaseCall->Kill();
    releaseCall.reset();
}

}  // namespace Combat
