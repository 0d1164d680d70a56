/*
 * Breaks a weapon apart when its last attack is spent. A fired event with no attacks left hides
 * the whole mesh, creates a copy made of parts and breaks it. The weapon then leaves its holder
 * and is destroyed, either when the copy reports its main part dropped or at once if there is no
 * such part or no copy.
 */
#include "combat/weapon_components/drop_parts_component.hpp"

#include "combat/object_in_parts.hpp"
#include "combat/weapon.hpp"
#include "platform/object/object_api.hpp"
#include "units/base_unit.hpp"
#include "units/unit_weapon_component.hpp"

namespace Combat {

void DropPartsComponent::Initialize(Weapon* owner) {
    WeaponBaseComponent::Initialize(owner);
    // Dropped first, so a repeated Initialize does not leave a subscription to the former attack
    // component.
    fired_.Reset();
    BaseAttackComponent* attack = owner != nullptr ? owner->attackComponent.Get() : nullptr;
    if (attack == nullptr) return;
    fired_ = attack->OnFiredEvent.Subscribe([this](float, int attacksLeft) { OnFired(attacksLeft); });
}

void DropPartsComponent::OnFired(int attacksLeft) {
    // A copy that still exists marks the break as done, so another event at zero does not start a
    // second one.
    if (attacksLeft != 0 || brokenCopy) return;
    Engine::Ref<DropPartsComponent> self(this);
    if (Engine::GameObject* mesh = notBrokenMesh.Get()) mesh->SetActive(false);
    if (!self) return;
    ObjectInParts* copy = nullptr;
    if (const Engine::GameObject* source = weaponInPartsTemplate.Get()) {
        Engine::GameObject* made = Engine::Instantiate(source, partsRoot.Get());
        made->SetActive(true);
        copy = made->GetComponent<ObjectInParts>();
    }
    if (copy != nullptr) {
        brokenCopy = copy;
        const bool hasMainPart = copy->HasMainPart();
        // Subscribed before Break, so a main part that drops during that call is still noticed.
        if (hasMainPart) mainPartsDrop_ = copy->OnMainPartsDrop.Subscribe([this] { SwitchWeapon(); });
        copy->Break(transform()->parent());
        if (!self) return;
        if (hasMainPart) {
            if (Units::BaseUnit* holder = shooter.Get(); holder != nullptr && isEquipped) holder->SendDropEvent();
            if (!self) return;
        } else {
            SwitchWeapon();
            if (!self) return;
        }
    } else {
        SwitchWeapon();
        if (!self) return;
    }
    // Played last, and only if this component outlived the calls above.
    dropPartsEffect.CreateAndPlayEffect();
}

void DropPartsComponent::SwitchWeapon() {
    mainPartsDrop_.Reset();
    Weapon* owner = weapon.Get();
    // A weapon that is no longer equipped is left alone, so a late drop event does not remove it
    // again.
    if (owner == nullptr || !owner->IsEquipped()) return;
    // RemoveWeapon may already destroy the weapon; the Ref shows whether DestroyWeapon still has
    // an object to act on.
    Engine::Ref<Weapon> ownerRef(owner);
    if (Units::BaseUnit* holder = shooter.Get())
        if (auto* hand = holder->GetUnitComponent<Units::UnitWeaponComponent>())
            hand->RemoveWeapon(owner, Units::WeaponSwitchType::Destroy);
    if (Weapon* still = ownerRef.Get()) still->DestroyWeapon(false);
}

void DropPartsComponent::OnDestroy() {
    // Both callbacks capture a raw this, so the subscriptions must end with the component.
    fired_.Reset();
    mainPartsDrop_.Reset();
}

}  // namespace Combat
