/*
 * Moves a unit between its main and extra weapon, by distance to its target or by a count of its
 * attacks. At spawn both components look up the unit's weapon component through one helper that
 * reports what is missing, then hook themselves to the update loop or to the unit's attack events.
 * Each update or event compares the held weapon with the two known ones and, when a change is due,
 * arms the other through the same shared step. Death and destruction both undo the hook.
 */
#include "combat/objects/switch_weapon_unit_component.hpp"

#include "combat/base_attack_component.hpp"
#include "core/logging/custom_debug.hpp"
#include "core/update/update_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"

namespace Combat {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

// The shared steps.

void SwitchWeaponSteps::SetWeapon(Units::BaseObject& unit, Units::UnitWeaponComponent& weapons, Weapon& weapon,
                                  const IWeaponOverridingData* overridingData, bool isWithState, bool clearEnemy) {
    if (!weapon.IsInitialized()) weapon.Initialize(unit.GetUnitType(), false, false);
    if (BaseAttackComponent* attack = weapon.attackComponent.Get()) {
        if (clearEnemy) attack->SetEnemy(nullptr);
        attack->ResetFireDelay();
    }
    weapons.ChangeWeapon(&weapon, isWithState, overridingData);
}

Units::UnitWeaponComponent* SwitchWeaponSteps::FindWeapons(const Units::BaseObject* unit, const Weapon* mainWeapon,
                                                           const Weapon* extraWeapon,
                                                           const std::string& componentName) {
    Units::UnitWeaponComponent* weapons = unit != nullptr ? unit->GetUnitWeaponComponent() : nullptr;
    // Only the first gap is named: with no main weapon and no weapon component, the error speaks
    // of the main weapon alone. A null unit with both weapons present is reported as a missing
    // weapon component.
    const char* missing = mainWeapon == nullptr    ? "main weapon"
                          : extraWeapon == nullptr ? "extra weapon"
                          : weapons == nullptr     ? "unit weapon component"
                                                   : nullptr;
    if (missing == nullptr) return weapons;
    CustomDebug::LogError(
        componentName + " of " +
        Engine::Log::Printable(unit != nullptr ? unit->gameObject()->name() : std::string("no unit")) + " has no " +
        missing + ": it switches no weapon");
    return nullptr;
}

std::shared_ptr<Units::AttackWeaponOverridingData> SwitchWeaponSteps::CurrentAttackRecord(const Weapon* weapon,
                                                                                          Units::UnitType unitType) {
    const BaseAttackComponent* attack = weapon != nullptr ? weapon->attackComponent.Get() : nullptr;
    if (attack == nullptr) return nullptr;
    // A record of another type casts to null, which callers treat like having no record.
    return std::dynamic_pointer_cast<Units::AttackWeaponOverridingData>(attack->GetCurrentOverridingData(unitType));
}

// Distance switching.

DistanceSwitchWeaponUnitComponent::~DistanceSwitchWeaponUnitComponent() { Unregister(); }

void DistanceSwitchWeaponUnitComponent::UnitSpawned() {
    SwitchWeaponUnitComponent::UnitSpawned();
    Units::BaseObject* unit = AttachedObject();
    // Null when the unit is not a BaseUnit. Distance switching still works then, only without the
    // wait for a running attack.
    baseUnit_ = dynamic_cast<Units::BaseUnit*>(unit);
    Units::UnitWeaponComponent* weapons =
        SwitchWeaponSteps::FindWeapons(unit, mainWeapon.Get(), extraWeapon.Get(), "DistanceSwitchWeaponUnitComponent");
    // Stored even when null, so an update still registered from an earlier spawn stops at its null
    // check.
    unitWeaponComponent_ = weapons;
    // The flag keeps a repeated spawn from adding the component to the loop twice.
    if (weapons == nullptr || isRegistered_) return;
    Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
    isRegistered_ = true;
}

void DistanceSwitchWeaponUnitComponent::Kill(const std::string& killerName,
                                             const Units::DamageableInfo& killedAttackInfo) {
    SwitchWeaponUnitComponent::Kill(killerName, killedAttackInfo);
    Unregister();
}

void DistanceSwitchWeaponUnitComponent::OnDestroy() {
    Unregister();
    SwitchWeaponUnitComponent::OnDestroy();
}

// Reached from death, destruction and the destructor; the flag turns the later calls into no-ops.
void DistanceSwitchWeaponUnitComponent::Unregister() {
    if (!isRegistered_) return;
    isRegistered_ = false;
    Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

void DistanceSwitchWeaponUnitComponent::CustomUpdate(float /*deltaTime*/) {
    if (const Units::BaseUnit* attacking = baseUnit_.Get(); attacking != nullptr && attacking->IsAttacking) return;
    Units::BaseObject* unit = AttachedObject();
    Units::UnitWeaponComponent* weapons = unitWeaponComponent_.Get();
    Weapon* extra = extraWeapon.Get();
    Weapon* main = mainWeapon.Get();
    if (unit == nullptr || weapons == nullptr || extra == nullptr || main == nullptr) return;
    const Units::BaseObject* target = unit->TargetUnit();
    // Stays false without a target, which leads to the main weapon.
    bool isFar = false;
    if (target != nullptr) {
        const glm::vec3 offset = target->Position() - unit->Position();
        const float squared = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
        // Squares are compared to avoid a root: with a limit of 10, an offset of (6, 0, 8) gives
        // 100 >= 100 and counts as far. A limit of 0 or less makes every target far; without that
        // test, -5 would act like 5.
        isFar = distanceToSetExtraAttack <= 0 || squared >= distanceToSetExtraAttack * distanceToSetExtraAttack;
    }
    Units::IWeapon* held = weapons->CurrentWeapon();
    if (isFar) {
        // Arming restarts the fire delay, so doing it on each update while the weapon is already
        // held would keep resetting it.
        if (held != extra) SwitchWeaponSteps::SetWeapon(*unit, *weapons, *extra, ExtraAttackRecord(), false, false);
    } else if (held != main) {
        SwitchWeaponSteps::SetWeapon(*unit, *weapons, *main, nullptr, false, false);
    }
}

// Order switching.

void OrderSwitchWeaponUnitComponent::UnitSpawned() {
    SwitchWeaponUnitComponent::UnitSpawned();
    attacksCount_ = 0;
    // Dropped before the early return below, so a failed respawn leaves no old subscription
    // counting.
    Unsubscribe();
    Units::BaseObject* unit = AttachedObject();
    attachedUnit_ = dynamic_cast<Units::BaseUnit*>(unit);
    Units::UnitWeaponComponent* weapons =
        SwitchWeaponSteps::FindWeapons(unit, mainWeapon.Get(), extraWeapon.Get(), "OrderSwitchWeaponUnitComponent");
    unitWeaponComponent_ = weapons;
    Units::BaseUnit* attached = attachedUnit_.Get();
    // Unlike distance switching, this needs a BaseUnit, since the attack events come from it.
    if (weapons == nullptr || attached == nullptr) return;
    attackEnded_ = attached->OnAttackEnded.Subscribe([this](Units::AnimationAttackType) { CountAttack(); });
    attackChanged_ = attached->OnAttackChanged.Subscribe([this] { CountAttack(); });
    // Tested first, so the extra weapon wins when both counts are below 1. With main 0 and extra
    // 3, the unit starts on the extra weapon and CountAttack never takes it back to the main one.
    if (attacksCountToSetMainAttack < 1) {
        ArmExtra();
    } else if (attacksCountToSetExtraAttack < 1) {
        ArmMain();
    }
}

void OrderSwitchWeaponUnitComponent::Kill(const std::string& killerName,
                                          const Units::DamageableInfo& killedAttackInfo) {
    SwitchWeaponUnitComponent::Kill(killerName, killedAttackInfo);
    Unsubscribe();
}

void OrderSwitchWeaponUnitComponent::OnDestroy() {
    Unsubscribe();
    SwitchWeaponUnitComponent::OnDestroy();
}

void OrderSwitchWeaponUnitComponent::Unsubscribe() {
    attackEnded_.Reset();
    attackChanged_.Reset();
}

void OrderSwitchWeaponUnitComponent::ArmMain() {
    Units::BaseObject* unit = AttachedObject();
    Units::UnitWeaponComponent* weapons = unitWeaponComponent_.Get();
    Weapon* main = mainWeapon.Get();
    if (unit != nullptr && weapons != nullptr && main != nullptr)
        SwitchWeaponSteps::SetWeapon(*unit, *weapons, *main, nullptr, true, true);
}

void OrderSwitchWeaponUnitComponent::ArmExtra() {
    Units::BaseObject* unit = AttachedObject();
    Units::UnitWeaponComponent* weapons = unitWeaponComponent_.Get();
    Weapon* extra = extraWeapon.Get();
    if (unit != nullptr && weapons != nullptr && extra != nullptr)
        SwitchWeaponSteps::SetWeapon(*unit, *weapons, *extra, ExtraAttackRecord(), true, true);
}

void OrderSwitchWeaponUnitComponent::CountAttack() {
    Units::BaseUnit* unit = attachedUnit_.Get();
    Units::UnitWeaponComponent* weapons = unitWeaponComponent_.Get();
    if (!IsAlive() || unit == nullptr || weapons == nullptr) return;
    // With no attack component in place, events that arrive during an attack are not counted.
    if (weapons->AttackComponent() == nullptr && unit->IsAttacking) return;
    const Units::IWeapon* held = weapons->CurrentWeapon();
    if (held == nullptr) return;
    if (held == extraWeapon.Get()) {
        // The current event is not yet in the count, hence the minus 1. With a setting of 3, the
        // count goes 0, 1, 2 and the third event switches; with 1, the first event does.
        if (attacksCountToSetMainAttack < 1 || attacksCount_ < attacksCountToSetMainAttack - 1) {
            ++attacksCount_;
            return;
        }
        // Zeroed before arming, so an attack event raised during the change would count from 0 for
        // the new weapon.
        attacksCount_ = 0;
        ArmMain();
    } else if (held == mainWeapon.Get()) {
        // The same rule in the other direction; both weapons share one counter, which is why each
        // switch clears it.
        if (attacksCountToSetExtraAttack < 1 || attacksCount_ < attacksCountToSetExtraAttack - 1) {
            ++attacksCount_;
            return;
        }
        attacksCount_ = 0;
        ArmExtra();
    }
}

}  // namespace Combat
