/*
 * Throws a freshly pooled item for each attack while the pack itself stays with the shooter. Fire
 * settles the damage record and the target, then hands Release to the base class's release
 * mechanism. Release spawns, prepares and pushes the item, arms its damage, then does the pack's
 * own bookkeeping. Hits come back through ThrowingItem_OnHit, and the end of the last item through
 * ThrowingItem_OnDestroyed. Many of these calls run code of other objects, so self and itemRef are
 * tested again before members or the item are used.
 */
#include "combat/weapon_components/weapon_pack_throw_component.hpp"

#include "combat/weapon.hpp"
#include "combat/weapon_components/weapon_collide_damage_component.hpp"
#include "level/current_level.hpp"
#include "level/level.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/pool/object_pool.hpp"
#include "units/base_unit.hpp"

namespace Combat {

void WeaponPackThrowComponent::Fire(bool isDeathAttack) {
    SetCurrentDamageInfo(GetAttackDamage());
    // The animation call may end up destroying this component; the reference turns empty then, and
    // the test below stops before any member is touched.
    Engine::Ref<WeaponPackThrowComponent> self(this);
    if (Units::BaseUnit* unit = shooter.Get()) unit->PlayAttackAnimation(CurrentDamageInfo().AnimationAttackType, 1);
    if (!self) return;
    throwTarget = LiveTarget();
    StartRelease([isDeathAttack](WeaponBaseThrowComponent& component) {
        static_cast<WeaponPackThrowComponent&>(component).Release(isDeathAttack);
    });
}

void WeaponPackThrowComponent::Release(bool isDeathAttack) {
    Units::BaseObject* target = throwTarget.Get();
    const UniversalWeapon* original = throwingItemTemplate.Get();
    Engine::Rigidbody* packBody = rigidbody.Get();
    // All these tests come before the spawn, so a cancelled throw costs no item and no wear.
    if (target == nullptr || !target->IsAlive || packBody == nullptr) return;
    if (original == nullptr) {
        Engine::Log::Error("Content error: the pack " + TemplateName() + " has no UniversalWeapon to throw");
        return;
    }
    Engine::Ref<WeaponPackThrowComponent> self(this);
    Level::Level* level = Level::FindCurrentLevel();
    UniversalWeapon* item = Engine::ObjectPool::Spawn(original, transform()->position(), transform()->rotation(),
                                                      level != nullptr ? level->transform() : nullptr);
    if (item == nullptr) return;
    // The raw item pointer cannot tell when the item is gone, so this reference is tested after
    // each call that may destroy it.
    Engine::Ref<UniversalWeapon> itemRef(item);
    throwingItem = item;
    Units::BaseUnit* thrower = shooter.Get();
    const Units::UnitType unitType = thrower != nullptr ? thrower->GetUnitType() : Units::UnitType::None;
    item->Initialize(unitType, false, false);
    if (!self || !itemRef) return;
    item->SetShooter(thrower);
    item->SetIsPickable(false);
    item->SetPhysicsEnabled(true, true);
    item->IgnoreShooterCollider(true);
    if (Engine::Collider* collider = item->MainCollider()) collider->gameObject()->SetLayer(ThrowLayer());

    // For a direction of length 1, force 100, a pack of mass 2 and an item of mass 0.5, the push
    // is 200 and the item accelerates at 400. A lighter item therefore flies faster from the same
    // pack.
    const glm::vec3 direction = ThrowDirection(target->Position());
    // The pack's own mass, not the item's.
    if (Engine::Rigidbody* itemBody = item->Rigidbody())
        itemBody->AddForce(direction * (force * packBody->mass), Engine::ForceMode::Force);
    item->InvokeOnDrop();
    if (!self || !itemRef) return;

    if (auto* collide = item->GetWeaponComponent<WeaponCollideDamageComponent>()) {
        ArmDamage(*collide, true, [](WeaponBaseThrowComponent& pack, const std::vector<HitInfo>& hits) {
            static_cast<WeaponPackThrowComponent&>(pack).ThrowingItem_OnHit(hits);
        });
        collide->SetOverridenDirection(direction);
    }

    if (Weapon* pack = weapon.Get()) {
        pack->Shot(isDeathAttack);
        if (!self) return;
    }
    // Only the wear stops without waste: the fire is still reported.
    if (canWasteBullets) SetCurrentBulletsCount(currentBulletsCount - 1);
    const AttackDamageInfo info = CurrentDamageInfo();
    InvokeOnFired(info);
    if (!self) return;
    InvokeOnAttackDamaged();
    if (!self) return;
    // Tested after the count was lowered: a pack with 1 throw left is at 0 here and waits for its
    // item to end. If the item is already gone, no event will come, so the handler is called
    // directly.
    if (currentBulletsCount <= 0 && itemRef) {
        lastItemDestroyed_ = itemRef->OnDestroyed.Subscribe([this](Weapon*) { ThrowingItem_OnDestroyed(); });
    } else if (currentBulletsCount <= 0) {
        ThrowingItem_OnDestroyed();
    }
}

void WeaponPackThrowComponent::ThrowingItem_OnHit(const std::vector<HitInfo>& hits) {
    Engine::Ref<WeaponPackThrowComponent> self(this);
    const AttackDamageInfo info = CurrentDamageInfo();
    InvokeOnHit(info, hits);
    if (!self) return;
    for (const HitInfo& hit : hits) {
        // A modificator may destroy the pack, hence the test inside the loop; the remaining hits
        // are then dropped.
        ApplyModificators(hit.sceneObject.Get(), hit.damageableInfo);
        if (!self) return;
    }
}

void WeaponPackThrowComponent::ThrowingItem_OnDestroyed() {
    lastItemDestroyed_.Reset();
    SwitchWeapon(Units::WeaponSwitchType::Destroy);
}

void WeaponPackThrowComponent::OnObjectDestroyed() {
    // The handler holds a plain pointer to this component, so the subscription must end before the
    // component does, even with the last item still in flight.
    lastItemDestroyed_.Reset();
    WeaponBaseThrowComponent::OnObjectDestroyed();
}

}  // namespace Combat
