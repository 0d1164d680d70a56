/*
 * Links two unit events to haptic presets through subscriptions that last until the next
 * Initialize or the component's destruction.
 */
#include "units/sounds/player_haptic_unit_component.hpp"

#include "core/haptics/haptic_settings.hpp"
#include "core/haptics/haptics_manager.hpp"
#include "units/damageable_unit_component.hpp"

namespace Units {

void PlayerHapticUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    // Both are dropped before the null check, so a null model leaves no subscription to an earlier
    // unit.
    killedSubscription.Reset();
    hitSubscription.Reset();
    if (model == nullptr) return;
    damageableUnitComponent = model->GetUnitComponent<DamageableUnitComponent>();
    killedSubscription = model->OnUnitKilled.Subscribe([](BaseObject*, BaseObject*) {
        FyrnCommon::Managers::HapticsManager::Haptic(Haptics::HapticSettings::PlayerDeathHaptic());
    });
    // A unit without a damageable component still gets the death haptic, only no hit haptic.
    if (DamageableUnitComponent* damageable = damageableUnitComponent.Get())
        hitSubscription = damageable->OnHit.Subscribe([](const DamageableInfo&) {
            FyrnCommon::Managers::HapticsManager::Haptic(Haptics::HapticSettings::PlayerHitHaptic());
        });
}

void PlayerHapticUnitComponent::OnDestroy() {
    killedSubscription.Reset();
    hitSubscription.Reset();
    UnitComponent<BaseObject>::OnDestroy();
}

}  // namespace Units
