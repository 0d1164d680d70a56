/*
 * Counts the fired melee attacks while a super hit is on and ends it at the set number.
 * SetComboEnabled is the one switch for both directions: it resets the count, renews the
 * subscription, sets weapon picking and tells the listeners. OnFired calls it with false and then
 * hands the remembered holster to the controller.
 */
#include "units/super_hit_component.hpp"

#include "level/objects/super_hit_controller.hpp"
#include "units/base_object.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/weapon_holster_component.hpp"

namespace Units {

void SuperHitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    unitWeaponComponent = model != nullptr ? model->GetUnitComponent<UnitWeaponComponent>() : nullptr;
    weaponHolsterComponent = model != nullptr ? model->GetUnitComponent<WeaponHolsterComponent>() : nullptr;
    // A repeated Initialize keeps the existing controller.
    if (!superHitController) superHitController = std::make_unique<Level::SuperHitController>(this);
}

// Defined here because the header only declares SuperHitController, and the unique_ptr needs the
// full type to delete it.
SuperHitComponent::SuperHitComponent() = default;
SuperHitComponent::~SuperHitComponent() = default;

void SuperHitComponent::TakeMeleeAttack() {
    meleeAttackComponent = nullptr;
    meleeAttackObject.Reset();
    if (UnitWeaponComponent* weapons = unitWeaponComponent.Get())
        if (IAttackComponent* attack = weapons->AttackComponent(); attack != nullptr && attack->IsMelee()) {
            meleeAttackComponent = attack;
            // Stays empty when the attack is not an Engine::Object; SetComboEnabled then does not
            // subscribe.
            meleeAttackObject = dynamic_cast<Engine::Object*>(attack);
        }
}

void SuperHitComponent::OnDestroy() {
    // The handler captures this, so it is released before the rest is torn down.
    firedSubscription_.Reset();
    superHitController.reset();
    UnitComponent<BaseObject>::OnDestroy();
}

void SuperHitComponent::SetComboEnabled(bool isOn) {
    currentAttacksCount = 0;
    isSuperHitStarted = isOn;
    // Dropped in both directions, so switching on twice does not count a hit twice.
    firedSubscription_.Reset();
    if (isOn) {
        WeaponHolsterComponent* holster = weaponHolsterComponent.Get();
        baseWeaponHolster = holster != nullptr ? holster->CurrentWeaponHolster() : nullptr;
        TakeMeleeAttack();
        if (meleeAttackComponent != nullptr && meleeAttackObject)
            if (Engine::Event<float, int>* fired = meleeAttackComponent->OnFired())
                firedSubscription_ =
                    fired->Subscribe([this](float damage, int attacksLeft) { OnFired(damage, attacksLeft); });
    }
    if (UnitWeaponComponent* weapons = unitWeaponComponent.Get()) weapons->CanPickWeapon = !isOn;
    OnSuperHit.Raise(isSuperHitStarted);
}

void SuperHitComponent::OnFired(float, int) {
    ++currentAttacksCount;
    // With superHitsCount 9, the eighth attack returns here and the ninth goes on.
    if (currentAttacksCount < superHitsCount) return;
    Engine::Ref<SuperHitComponent> self(this);
    // Copied first, since a listener of OnSuperHit could start a new super hit and overwrite the
    // member.
    BaseWeaponHolster* holster = baseWeaponHolster;
    SetComboEnabled(false);
    // The listeners and the controller run outside code that may destroy this component, so self
    // is checked before members are touched again.
    if (!self) return;
    if (Level::SuperHitController* controller = superHitController.get()) controller->DisableSuperHit(holster);
    if (!self) return;
    currentAttacksCount = 0;
}

}  // namespace Units
