/*
 * Follows two events in turn: the unit's weapon change selects an attack component, and that
 * component's fired event refreshes the number. Between the two stands a delayed call, and at most
 * one is kept pending. OnDestroy undoes both subscriptions and the pending call.
 */
#include "behaviour/unit_ui/ui_bullets_view.hpp"

#include <string>

#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "platform/object/game_object.hpp"
#include "units/base_unit.hpp"

namespace Behaviour {

void UiBulletsView::Awake() {
    if (Units::BaseUnit* unit = connectedUnit.Get()) {
        unit->OnWeaponChanged.Add(this, &UiBulletsView::WeaponChanged);
        // Remembers the unit really subscribed to, so OnDestroy unsubscribes from that one even if
        // connectedUnit is set to another later.
        subscribedUnit = unit;
    }
}

void UiBulletsView::OnDestroy() {
    if (Units::BaseUnit* unit = subscribedUnit.Get()) unit->OnWeaponChanged.Remove(this, &UiBulletsView::WeaponChanged);
    subscribedUnit.Reset();
    StopFollowingAttack();
    // The delayed call captures a bare `this`, so it must not outlive the view.
    if (showDelay) showDelay->Kill();
    showDelay.reset();
}

void UiBulletsView::Show() {
    if (UI::BaseAnimation* animation = showHideAnimation.Get()) animation->Show(false, nullptr, 0, true);
}

void UiBulletsView::Hide() {
    if (UI::BaseAnimation* animation = showHideAnimation.Get()) animation->Hide(false, nullptr, 0, true);
}

void UiBulletsView::StopFollowingAttack() {
    if (Combat::BaseAttackComponent* attack = followedAttack.Get())
        attack->OnFiredEvent.Remove(this, &UiBulletsView::BulletsFired);
    followedAttack.Reset();
}

void UiBulletsView::WeaponChanged(Units::IWeapon* oldWeapon, Units::IWeapon* newWeapon, Units::AnimationType, bool) {
    (void)oldWeapon;
    // Whatever the old weapon was, the one followed goes.
    StopFollowingAttack();
    if (showDelay) showDelay->Kill();
    showDelay.reset();
    auto* weapon = dynamic_cast<Combat::Weapon*>(newWeapon);
    // The cast also gives null for a null newWeapon, so having no weapon and having one of another
    // kind both end here.
    if (weapon == nullptr || !weapon->canWasteBullets) {
        Hide();
        return;
    }
    // The weapon may be gone when the delay ends, so the call holds a reference and asks it again.
    const Engine::Ref<Combat::Weapon> shown(weapon);
    showDelay = Engine::Tweens::DelayedCall(
        kShowDelay,
        [this, shown] {
            Combat::Weapon* current = shown.Get();
            auto* attack =
                current != nullptr ? dynamic_cast<Combat::BaseAttackComponent*>(current->AttackComponent()) : nullptr;
            if (attack == nullptr) return;
            attack->OnFiredEvent.Add(this, &UiBulletsView::BulletsFired);
            followedAttack = attack;
            // The number is set before Show, so the view does not appear with the last weapon's
            // count.
            SetCount(attack->GetAttackCountLeft());
            Show();
        },
        true);
    showDelay->SetLink(gameObject());
}

void UiBulletsView::BulletsFired(float, int bulletsLeft) { SetCount(bulletsLeft); }

void UiBulletsView::SetCount(int count) {
    if (Engine::UI::Text* text = bulletsText.Get()) text->SetText(std::to_string(count));
}

}  // namespace Behaviour
