/*
 * Follows the weapons one unit takes up and shows a notice at that unit when one of them is
 * destroyed with no durability left. Initialize and the unit's weapon-change event both feed
 * TrySubscribeOnWeapon, which fills the watch list; Weapon_OnDestroyed takes entries out and
 * decides on the notice. Unit and weapons are held as engine references and tested before use,
 * since either can be gone before the component is.
 */
#include "inventory/notifications/break_weapon_announcer.hpp"

#include <algorithm>

#include "combat/weapon.hpp"
#include "combat/weapon_items.hpp"
#include "level/in_game_notification_manager.hpp"
#include "platform/object/object_api.hpp"
#include "units/base_unit.hpp"

namespace Inventory {

std::unique_ptr<Units::IUnitRuntimeComponent> BreakWeaponAnnouncerConfig::CreateComponent() {
    return std::make_unique<BreakWeaponAnnouncerComponent>(*this);
}

BreakWeaponAnnouncerComponent::BreakWeaponAnnouncerComponent(BreakWeaponAnnouncerConfig config)
    : ConfigModule(std::move(config)) {}

BreakWeaponAnnouncerComponent::~BreakWeaponAnnouncerComponent() { Dispose(); }

void BreakWeaponAnnouncerComponent::Initialize(Units::IUnit* unit) {
    subscribedWeapons.clear();
    breakWeaponNotificationItemTemplate = WeaponItems::BreakWeaponNotificationItemTemplate();
    auto* baseUnit = dynamic_cast<Units::BaseUnit*>(unit);
    if (baseUnit == nullptr) return;
    // A repeated Initialize would otherwise leave the handler on the former unit, or add it twice
    // to the same one.
    if (attachedUnit) attachedUnit->OnWeaponChanged.Remove(this, &BreakWeaponAnnouncerComponent::Unit_OnWeaponChanged);
    attachedUnit = baseUnit;
    // The weapon already in hand is taken here, because the handler added next hears only later
    // changes.
    TrySubscribeOnWeapon(baseUnit->CurrentWeapon());
    baseUnit->OnWeaponChanged.Add(this, &BreakWeaponAnnouncerComponent::Unit_OnWeaponChanged);
}

void BreakWeaponAnnouncerComponent::Dispose() {
    ConfigModule::Dispose();
    if (Units::BaseUnit* unit = attachedUnit.Get())
        unit->OnWeaponChanged.Remove(this, &BreakWeaponAnnouncerComponent::Unit_OnWeaponChanged);
    // With the reference cleared here and the list emptied below, a second Dispose finds nothing
    // to remove.
    attachedUnit = nullptr;
    for (const auto& weapon : subscribedWeapons)
        if (Combat::Weapon* live = weapon.Get())
            live->OnDestroyed.Remove(this, &BreakWeaponAnnouncerComponent::Weapon_OnDestroyed);
    subscribedWeapons.clear();
}

std::size_t BreakWeaponAnnouncerComponent::SubscribedWeaponsCount() const {
    return static_cast<std::size_t>(std::count_if(subscribedWeapons.begin(), subscribedWeapons.end(),
                                                  [](const Engine::Ref<Combat::Weapon>& w) { return bool(w); }));
}

void BreakWeaponAnnouncerComponent::TrySubscribeOnWeapon(Units::IWeapon* weapon) {
    auto* combatWeapon = dynamic_cast<Combat::Weapon*>(weapon);
    // The cast also gives null for a null weapon, so a change to empty hands ends here.
    if (combatWeapon == nullptr) return;
    // Weapons destroyed without their event drop out here.
    subscribedWeapons.erase(std::remove_if(subscribedWeapons.begin(), subscribedWeapons.end(),
                                           [](const Engine::Ref<Combat::Weapon>& w) { return !w; }),
                            subscribedWeapons.end());
    for (const auto& watched : subscribedWeapons)
        if (watched.Get() == combatWeapon) return;
    subscribedWeapons.emplace_back(combatWeapon);
    combatWeapon->OnDestroyed.Add(this, &BreakWeaponAnnouncerComponent::Weapon_OnDestroyed);
}

void BreakWeaponAnnouncerComponent::Unit_OnWeaponChanged(Units::IWeapon* oldWeapon, Units::IWeapon* newWeapon,
                                                         Units::AnimationType state, bool isWithState) {
    (void)oldWeapon;
    (void)state;
    (void)isWithState;
    // The old weapon deliberately stays watched, so it can still be announced if it breaks after
    // being swapped out.
    TrySubscribeOnWeapon(newWeapon);
}

void BreakWeaponAnnouncerComponent::Weapon_OnDestroyed(Combat::Weapon* weapon) {
    weapon->OnDestroyed.Remove(this, &BreakWeaponAnnouncerComponent::Weapon_OnDestroyed);
    // Comes before the early returns below, so the weapon leaves the list whether or not a notice
    // follows.
    subscribedWeapons.erase(
        std::remove_if(subscribedWeapons.begin(), subscribedWeapons.end(),
                       [weapon](const Engine::Ref<Combat::Weapon>& w) { return !w || w.Get() == weapon; }),
        subscribedWeapons.end());
    const Units::IAttackComponent* attack = weapon->AttackComponent();
    // Durability 0 goes on to the notice, 5 stops here; without an attack component there is no
    // durability to judge.
    if (attack == nullptr || attack->GetDurability() > 0) return;
    Units::BaseUnit* unit = attachedUnit.Get();
    if (unit == nullptr) return;
    if (auto* notifications = Engine::FindFirstObjectByType<Level::InGameNotificationManager>())
        notifications->ShowNotification(breakWeaponNotificationItemTemplate.Get(), unit->Position());
}

}  // namespace Inventory
