/*
 * Drives a unit's two activators, one for aiming and one for firing. Initialize binds them to the
 * model and, for a BaseUnit, subscribes to its weapon changes, which OnWeaponChanged turns into
 * activator settings; OnDestroy ends that subscription. Deaths, respawns and blocks are passed on
 * to both. Either activator may be absent: its handle is resolved at each use and an empty one is
 * skipped.
 */
#include "behaviour/find_nearest_unit_component.hpp"

#include "units/base_object.hpp"
#include "units/base_unit.hpp"

namespace Behaviour {

void FindNearestUnitComponent::Initialize(Units::BaseObject* model) {
    Units::UnitComponent<Units::BaseObject>::Initialize(model);
    if (NearestUnitActivator* aim = aimActivator.Get()) aim->Initialize(model);
    if (NearestUnitActivator* fire = fireActivator.Get()) fire->Initialize(model);
    // A repeated Initialize first leaves the former unit, so the handler is never held by two
    // units or twice by one.
    if (Units::BaseUnit* previous = subscribedUnit.Get())
        previous->OnWeaponChanged.Remove(this, &FindNearestUnitComponent::OnWeaponChanged);
    subscribedUnit = Engine::Ref<Units::BaseUnit>();
    // A model that is not a BaseUnit leaves subscribedUnit empty, and no weapon settings arrive
    // through this component.
    if (auto* unit = dynamic_cast<Units::BaseUnit*>(model)) {
        unit->OnWeaponChanged.Add(this, &FindNearestUnitComponent::OnWeaponChanged);
        subscribedUnit = Engine::Ref<Units::BaseUnit>(unit);
    }
}

// The subscription is tied to this object, so a unit that outlives the component must not keep it.
// A unit destroyed earlier reads as null and needs no removal.
void FindNearestUnitComponent::OnDestroy() {
    if (Units::BaseUnit* unit = subscribedUnit.Get())
        unit->OnWeaponChanged.Remove(this, &FindNearestUnitComponent::OnWeaponChanged);
    subscribedUnit = Engine::Ref<Units::BaseUnit>();
}

void FindNearestUnitComponent::OnWeaponChanged(Units::IWeapon* oldWeapon, Units::IWeapon* newWeapon,
                                               Units::AnimationType animationType, bool isWithState) {
    (void)oldWeapon;
    (void)animationType;
    (void)isWithState;
    // Losing a weapon without a new one leaves both activators on their last settings.
    if (newWeapon == nullptr) return;
    // Aiming and firing take their own radius and angle from the weapon but share the offset and
    // the extra exit radius.
    if (NearestUnitActivator* aim = aimActivator.Get())
        aim->SetActivatorSettings(newWeapon->AimRadius(), newWeapon->AimAngle(),
                                  newWeapon->ZOffsetForAttackAngledArea(), newWeapon->ExtraExitRadius());
    if (NearestUnitActivator* fire = fireActivator.Get())
        fire->SetActivatorSettings(newWeapon->AttackRadius(), newWeapon->AttackAngle(),
                                   newWeapon->ZOffsetForAttackAngledArea(), newWeapon->ExtraExitRadius());
}

void FindNearestUnitComponent::Kill(const std::string& killerName, const Units::DamageableInfo& killedAttackInfo) {
    Units::UnitComponent<Units::BaseObject>::Kill(killerName, killedAttackInfo);
    if (NearestUnitActivator* aim = aimActivator.Get()) aim->KillPlayer();
    if (NearestUnitActivator* fire = fireActivator.Get()) fire->KillPlayer();
}

void FindNearestUnitComponent::Respawn() {
    Units::UnitComponent<Units::BaseObject>::Respawn();
    if (NearestUnitActivator* aim = aimActivator.Get()) aim->RespawnPlayer();
    if (NearestUnitActivator* fire = fireActivator.Get()) fire->RespawnPlayer();
}

void FindNearestUnitComponent::BlockActivators(const void* blockerId) {
    if (NearestUnitActivator* aim = aimActivator.Get()) aim->Block(blockerId);
    if (NearestUnitActivator* fire = fireActivator.Get()) fire->Block(blockerId);
}

void FindNearestUnitComponent::UnblockActivators(const void* blockerId) {
    if (NearestUnitActivator* aim = aimActivator.Get()) aim->Unblock(blockerId);
    if (NearestUnitActivator* fire = fireActivator.Get()) fire->Unblock(blockerId);
}

void FindNearestUnitComponent::SetShouldCheckAttackAngleToAim(Core::BoolEnum value) {
    // None means no change, so the activator keeps its current setting; the fire activator is not
    // touched for the other values either.
    if (value == Core::BoolEnum::None) return;
    if (NearestUnitActivator* aim = aimActivator.Get()) aim->SetShouldCheckAttackAngle(value == Core::BoolEnum::True);
}

// Gives null when there is no aim activator, so callers must check the result.
Units::BaseObject* FindNearestUnitComponent::FindClosestUnitToDirection(const glm::vec3& direction) const {
    const NearestUnitActivator* aim = aimActivator.Get();
    return aim != nullptr ? aim->FindClosestUnitToDirection(direction) : nullptr;
}

// A result of 0 can mean either no units inside or no fire activator.
int FindNearestUnitComponent::EnemiesCountInFireActivator() const {
    const NearestUnitActivator* fire = fireActivator.Get();
    return fire != nullptr ? fire->InUnitsCount() : 0;
}

}  // namespace Behaviour
