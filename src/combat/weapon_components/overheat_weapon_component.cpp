/*
 * Counts a held weapon's fires down to an overheat, then cools it again over time. Fire events
 * lower the attack count and raise the heat target; the per-frame update ends the overheat, hands
 * attacks back and tints the renderer. Equip joins the update list and rebuilds the state from the
 * time and factor that UnEquip left in the weapon, so the two have to stay in step. The heat
 * target (rednessValue) and the attack count are separate values that cool at their own rates.
 * Setting the overheated flag can run outside handlers, hence the self references around it.
 */
#include "combat/weapon_components/overheat_weapon_component.hpp"

#include <algorithm>
#include <cmath>

#include "behaviour/ai/nearest_unit_activator.hpp"
#include "behaviour/find_nearest_unit_component.hpp"
#include "combat/model/overheat_weapon_overriding_data.hpp"
#include "combat/weapon.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "core/update/update_manager.hpp"
#include "level/in_game_notification_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "units/base_unit.hpp"

namespace Combat {

using FyrnCommon::CustomTypes::FyrnDateTime;

OverheatWeaponComponent::~OverheatWeaponComponent() {
    if (isUpdating) Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

void OverheatWeaponComponent::Inject(const Engine::DI::DiContainer& container) {
    Construct(container.TryResolve<Level::InGameNotificationManager>());
}

void OverheatWeaponComponent::Construct(Level::InGameNotificationManager* manager) {
    isInjected = true;
    notificationManager = manager;
}

// The minimum wins: 5..3 becomes 5..5. Bounds are evened out before the off test, so attacks of
// 2..-1 become 2..2 and stay on. The off state is worked out anew at each call, which lets an
// override switch the component on or off.
void OverheatWeaponComponent::CheckRanges() {
    auto equalise = [this](FyrnCommon::CustomTypes::MinMaxType::MinMaxValue& range, const char* name) {
        if (!(range.minValue > range.maxValue)) return;
        if (!warnedRanges)
            Engine::Log::Warning("The overheat of " + Engine::Log::Printable(gameObject()->name()) + " has its " +
                                 name + " minimum above its maximum: read as equal bounds");
        warnedRanges = true;
        range.maxValue = range.minValue;
    };
    equalise(attacksToOverheat, "attacksToOverheat");
    equalise(overheatDelays, "overheatDelays");
    const bool off = !(attacksToOverheat.maxValue > 0);
    if (off && !isSwitchedOff)
        Engine::Log::Warning("The overheat of " + Engine::Log::Printable(gameObject()->name()) +
                             " has no attacks to overheat (maximum 0 or less): it is off");
    isSwitchedOff = off;
}

// The ranges are checked before rednessMaxValue is taken, so the difference is not negative.
// Dropping the old subscription first keeps a second Initialize from counting a fire twice.
void OverheatWeaponComponent::Initialize(Weapon* owner) {
    WeaponBaseComponent::Initialize(owner);
    if (!isInjected) Core::GameExtensions::InjectSelf(this);
    CheckRanges();
    fired_.Reset();
    if (owner != nullptr) fired_ = owner->OnFired.Subscribe([this](Weapon*) { Weapon_OnFired(); });
    rednessMaxValue = attacksToOverheat.maxValue - attacksToOverheat.minValue;
}

void OverheatWeaponComponent::Dispose() {
    WeaponBaseComponent::Dispose();
    if (isUpdating) Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
    isUpdating = false;
    fired_.Reset();
}

// The attack component was given this object as its blocker, so the entry has to go before the
// object does.
void OverheatWeaponComponent::OnDestroy() {
    fired_.Reset();
    RemoveBlocker();
}

void OverheatWeaponComponent::Weapon_OnFired() {
    if (isSwitchedOff || !isEquipped) return;
    currentAttacksCount -= 1;
    // With a maximum of 10, the first fire from full leaves 9 attacks and a target of 1; the tenth
    // leaves 0 and a target of 10, which is full heat. Fractions round up: 2.5 attacks overheat at
    // the third fire, at -0.5.
    rednessValue = attacksToOverheat.maxValue - currentAttacksCount;
    if (currentAttacksCount <= 0) OnOverheatCompleted();
}

// Does not reset overheatTime, so Equip can set it beforehand and resume an overheat part way
// through. A weapon already flagged is left alone, which keeps the notification and the event from
// repeating.
void OverheatWeaponComponent::OnOverheatCompleted() {
    Weapon* owner = weapon.Get();
    if (owner == nullptr || owner->IsOverheated()) return;
    overheatState = OverheatState::Overheat;
    if (BaseAttackComponent* attack = owner->attackComponent.Get()) attack->AddShootBlocker(this);
    // Handlers of the flag change may destroy this component; the reference tells whether members
    // may still be used.
    Engine::Ref<OverheatWeaponComponent> self(this);
    owner->SetIsOverheated(true);
    if (!self) return;
    EnableFireVisual(false);
    if (Level::InGameNotificationManager* manager = notificationManager.Get())
        manager->RegisterTextNotification(transform()->position(), overheatText, ClampedTextColor(),
                                          Level::NotificationItemType::Overheat);
}

Engine::Color OverheatWeaponComponent::ClampedTextColor() const {
    // std::clamp hands a NaN back unchanged, so non-finite channels are turned into 0 first.
    auto unit = [](float channel) { return std::isfinite(channel) ? std::clamp(channel, 0.0f, 1.0f) : 0.0f; };
    return Engine::Color(unit(overheatTextColor.r), unit(overheatTextColor.g), unit(overheatTextColor.b),
                         unit(overheatTextColor.a));
}

void OverheatWeaponComponent::EnableFireVisual(bool isEnabled) {
    const ::Behaviour::FindNearestUnitComponent* finder = findNearestUnitComponent.Get();
    if (finder == nullptr) return;
    if (::Behaviour::NearestUnitActivator* activator = finder->FireActivator()) activator->EnableVisual(isEnabled);
}

void OverheatWeaponComponent::RemoveBlocker() {
    Weapon* owner = weapon.Get();
    if (BaseAttackComponent* attack = owner != nullptr ? owner->attackComponent.Get() : nullptr)
        attack->RemoveShootBlocker(this);
}

// Leaves the blocker and the redness to the caller: CustomUpdate lifts the blocker just before,
// and on the way through Equip it was already lifted by UnEquip.
void OverheatWeaponComponent::ClearOverheat(float attacks) {
    overheatState = OverheatState::Cooldown;
    if (Weapon* owner = weapon.Get()) owner->SetIsOverheated(false);
    overheatTime = 0;
    currentAttacksCount = attacks;
    EnableFireVisual(true);
}

void OverheatWeaponComponent::CustomUpdate(float dt) {
    if (isSwitchedOff) return;
    const float attacksMax = attacksToOverheat.maxValue;
    const float attacksMin = attacksToOverheat.minValue;
    const float range = CoolingRange();
    if (overheatState == OverheatState::Cooldown) {
        const Units::BaseUnit* holder = shooter.Get();
        if (holder == nullptr || !holder->IsAttacking) {
            cooldownTime += dt;
            if (cooldownTime >= 1.0f) {
                cooldownTime = 0;
                if (currentAttacksCount <= attacksMax) {
                    if (range > 0) {
                        // With attacks 4..10 and delays 2..5 the range is 3, so a step adds 6 / 3
                        // = 2 attacks: 4 after the overheat, then 6, 8 and 10.
                        currentAttacksCount =
                            std::clamp(currentAttacksCount + (attacksMax - attacksMin) / range, 0.0f, attacksMax);
                        rednessValue = std::clamp(rednessValue - rednessMaxValue / range, 0.0f, attacksMax);
                    } else {
                        currentAttacksCount = attacksMax;
                        rednessValue = 0;
                    }
                } else {
                    rednessMaxValue = attacksMax - attacksMin;
                }
            }
        }
    } else if (overheatState == OverheatState::Overheat) {
        overheatTime += dt;
        if (overheatTime >= overheatDelays.minValue) {
            Engine::Ref<OverheatWeaponComponent> self(this);
            RemoveBlocker();
            // After an overheat the heat target starts at the maximum, so it has to fall by the
            // whole maximum over the cooling range: 10 / 3 a step reaches 0 after three steps,
            // together with the refill.
            rednessMaxValue = attacksMax;
            if (range > 0) {
                ClearOverheat(attacksMin);
            } else {
                rednessValue = 0;
                ClearOverheat(attacksMax);
            }
            if (!self) return;
        }
    }
    Engine::Renderer* renderer = overheatRenderer.Get();
    // The glow uses index 2, so the count is tested before the materials are fetched.
    if (renderer == nullptr || renderer->sharedMaterials.size() < 3) return;
    // Moves part of the way to the target: from 0 towards 0.5 with a dt of 0.02 the step is 0.01.
    // The clamp makes a long frame land on the target instead of overshooting. attacksMax is above
    // 0 here, since a switched-off component returned at the top.
    rednessFactor += std::clamp(dt, 0.0f, 1.0f) * (rednessValue / attacksMax - rednessFactor);
    renderer->materials(materials_);
    if (Engine::Material* glow = materials_[2]) glow->SetColor(overheatGradient.Evaluate(rednessFactor));
}

void OverheatWeaponComponent::Equip(Units::BaseUnit* unit) {
    WeaponBaseComponent::Equip(unit);
    findNearestUnitComponent =
        unit != nullptr ? unit->GetUnitComponent<::Behaviour::FindNearestUnitComponent>() : nullptr;
    if (isSwitchedOff) return;
    Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
    isUpdating = true;
    Weapon* owner = weapon.Get();
    if (owner == nullptr) return;
    const double elapsed = FyrnDateTime::ElapsedSeconds(owner->UnEquipTime(), FyrnDateTime::Now());
    const float f = owner->CoolDownFactor();
    const float delayMin = overheatDelays.minValue;
    // A weapon holstered in the frame it overheated has no time into the
    // overheat (a factor of 0) but is still flagged overheated.
    if (f > 0 || owner->IsOverheated()) {
        // Time into the overheat plus time away. With a minimum delay of 2, a factor of 0.5 and
        // 0.4 seconds away, t is 1.4: still overheated, with 0.6 seconds to go.
        const double t = f * delayMin + elapsed;
        if (t < delayMin) {
            overheatTime = static_cast<float>(t);
            currentAttacksCount = 0;
            if (owner->IsOverheated()) {
                // Still flagged from before the holster: the blocker and the
                // hidden area come back without a second overheat event.
                overheatState = OverheatState::Overheat;
                if (BaseAttackComponent* attack = owner->attackComponent.Get()) attack->AddShootBlocker(this);
                EnableFireVisual(false);
            } else {
                OnOverheatCompleted();
            }
            return;
        }
        if (t < overheatDelays.maxValue) {
            // t lies between the two delays here, so the cooling range cannot be 0. With delays
            // 2..5 and t = 3.5 the share is 0.5, and attacks of 4..10 come back as 7.
            const float share = std::clamp(static_cast<float>((t - delayMin) / CoolingRange()), 0.0f, 1.0f);
            ClearOverheat(attacksToOverheat.minValue +
                          (attacksToOverheat.maxValue - attacksToOverheat.minValue) * share);
            return;
        }
    }
    // Nothing to replay: either the factor was 0 without the flag, or the time away outlasted the
    // maximum delay.
    rednessValue = 0;
    rednessFactor = 0;
    ClearOverheat(attacksToOverheat.maxValue);
}

// The overheated flag is left as it is, because Equip reads it to tell a resumed overheat from a
// new one. The fire visual is switched back on since the holder keeps it after the weapon is gone.
void OverheatWeaponComponent::UnEquip() {
    WeaponBaseComponent::UnEquip();
    if (isUpdating) Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
    isUpdating = false;
    if (Weapon* owner = weapon.Get()) {
        owner->SetUnEquipTime(FyrnDateTime::Now());
        const float delayMin = overheatDelays.minValue;
        // One second into a two-second overheat is stored as 0.5. ClearOverheat zeroes
        // overheatTime, so a cooling weapon stores 0; a minimum delay of 0 must not be divided by.
        owner->SetCoolDownFactor(delayMin > 0 ? overheatTime / delayMin : 0.0f);
    }
    RemoveBlocker();
    EnableFireVisual(true);
}

std::type_index OverheatWeaponComponent::OverridingDataType() const { return typeid(OverheatWeaponOverridingData); }

bool OverheatWeaponComponent::AcceptsOverridingData(const IWeaponOverridingData& record) const {
    return dynamic_cast<const OverheatWeaponOverridingData*>(&record) != nullptr;
}

// Null or a record of another type changes nothing. The new ranges go through CheckRanges because
// they are taken over unchecked; the attacks left are not recounted.
void OverheatWeaponComponent::TryApplyOverridingData(const IWeaponOverridingData* data) {
    const auto* record = dynamic_cast<const OverheatWeaponOverridingData*>(data);
    if (record == nullptr) return;
    attacksToOverheat = record->attacksToOverheat;
    overheatDelays = record->overheatDelays;
    if (record->shouldOverrideOverheatGradient) overheatGradient = record->overheatGradient;
    CheckRanges();
}

std::shared_ptr<IWeaponOverridingData> OverheatWeaponComponent::GetCurrentOverridingData(Units::UnitType) const {
    auto record = std::make_shared<OverheatWeaponOverridingData>();
    record->attacksToOverheat = attacksToOverheat;
    record->overheatDelays = overheatDelays;
    record->overheatGradient = overheatGradient;
    // The gradient travels in the record, but applying the record again will not replace the
    // component's gradient.
    record->shouldOverrideOverheatGradient = false;
    return record;
}

}  // namespace Combat
