/*
 * Plays one sound for each reported damage attempt, through a subscription whose handler captures
 * this.
 */
#include "units/sounds/building_sound_unit_component.hpp"

#include "units/damageable_unit_component.hpp"

namespace Units {

void BuildingSoundUnitComponent::Initialize(BaseObject* model) {
    BaseSoundUnitComponent::Initialize(model);
    // Reset before the early return, so initialising again with an empty key leaves no old handler
    // behind.
    hitSubscription.Reset();
    if (hitSoundKey.IsKeyEmpty() || model == nullptr) return;
    if (auto* damageable = model->GetUnitComponent<DamageableUnitComponent>())
        hitSubscription =
            damageable->OnTryDealDamage.Subscribe([this](const DamageableInfo&) { PlaySound(hitSoundKey); });
}

void BuildingSoundUnitComponent::OnDestroy() {
    hitSubscription.Reset();
    BaseSoundUnitComponent::OnDestroy();
}

}  // namespace Units
