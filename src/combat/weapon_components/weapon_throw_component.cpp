/*
 * Throws the held weapon itself, so the weapon is both the source of the attack and the
 * projectile. Fire stores the damage record and the target, and Release later checks them again,
 * detaches the weapon, pushes it and arms its collide damage. The hit callback then returns to
 * Weapon_OnHit, which undoes the flight settings and settles the wear. A throw is therefore paid
 * for at the hit and not at the release.
 */
#include "combat/weapon_components/weapon_throw_component.hpp"

#include "combat/weapon.hpp"
#include "combat/weapon_components/weapon_collide_damage_component.hpp"
#include "core/extensions/layers.hpp"
#include "level/current_level.hpp"
#include "level/level.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "units/base_unit.hpp"

namespace Combat {

void WeaponThrowComponent::Fire(bool isDeathAttack) {
    SetCurrentDamageInfo(GetAttackDamage());
    Engine::Ref<WeaponThrowComponent> self(this);
    if (Units::BaseUnit* unit = shooter.Get()) unit->PlayAttackAnimation(Units::AnimationAttackType::FirstHit, 1);
    if (!self) return;
    throwTarget = LiveTarget();
    StartRelease([isDeathAttack](WeaponBaseThrowComponent& component) {
        static_cast<WeaponThrowComponent&>(component).Release(isDeathAttack);
    });
}

// The comparison is strict. With the default variation of 1, a measure of 1.5 gives 0.5 and
// passes, while a measure of 1 gives 1 and fails.
bool WeaponThrowComponent::Faces(Units::BaseObject& target) const {
    // The measure is 2 straight ahead: its distance from 2 is what must
    // stay within the variation, as for a gun's muzzle.
    return 2.0f - GetAngleBetweenCharacterAndTransform(target) < attackAngleVariation;
}

void WeaponThrowComponent::Release(bool isDeathAttack) {
    Units::BaseObject* target = throwTarget.Get();
    Weapon* w = weapon.Get();
    Engine::Rigidbody* body = rigidbody.Get();
    // Nothing has been changed up to here, so a return leaves the weapon's parent, physics and
    // layer as they were.
    if (target == nullptr || !target->IsAlive || w == nullptr || body == nullptr || !Faces(*target)) return;
    Engine::Ref<WeaponThrowComponent> self(this);

    Level::Level* level = Level::FindCurrentLevel();
    w->transform()->SetParent(level != nullptr ? level->transform() : nullptr, true);
    w->SetPhysicsEnabled(true, true);
    auto* universal = dynamic_cast<UniversalWeapon*>(w);
    if (universal != nullptr)
        if (Engine::Collider* collider = universal->MainCollider()) collider->gameObject()->SetLayer(ThrowLayer());
    w->IgnoreShooterCollider(true);

    const glm::vec3 direction = ThrowDirection(target->Position());
    body->AddForce(direction * (force * body->mass), Engine::ForceMode::Force);

    // Handlers of the shot and the drop may destroy this component, so each call is followed by a
    // test before members are read again.
    w->Shot(isDeathAttack);
    if (!self) return;
    w->InvokeOnDrop();
    if (!self) return;

    if (WeaponCollideDamageComponent* collide = weaponCollideDamageComponent.Get()) {
        ArmDamage(*collide, false, [](WeaponBaseThrowComponent& thrower, const std::vector<HitInfo>& hits) {
            static_cast<WeaponThrowComponent&>(thrower).Weapon_OnHit(hits);
        });
        collide->SetOverridenDirection(direction);
    }
    // Kept last: the unit lets go only once the weapon is in flight and its damage is armed.
    SwitchWeapon(Units::WeaponSwitchType::None);
}

void WeaponThrowComponent::Weapon_OnHit(const std::vector<HitInfo>& hits) {
    Weapon* w = weapon.Get();
    if (w == nullptr) return;
    if (auto* universal = dynamic_cast<UniversalWeapon*>(w))
        if (Engine::Collider* collider = universal->MainCollider())
            collider->gameObject()->SetLayer(Helper::Layers::GroundObjectLayer());
    w->IgnoreShooterCollider(false);
    // An empty list still lays the weapon down, since the layer and the shooter's collision were
    // restored above; it only skips the reports and the wear.
    if (hits.empty()) return;
    if (!ReportDamagingHits(hits, false)) return;
    // The weapon is looked up again because the reports may have removed it. One that cannot waste
    // bullets is kept even at a count of 0.
    if (canWasteBullets && currentBulletsCount <= 0)
        if (Weapon* destroyed = weapon.Get()) destroyed->DestroyWeapon(false);
}

}  // namespace Combat
