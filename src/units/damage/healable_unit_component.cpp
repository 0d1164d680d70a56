/*
 * Gates healing on the unit's life cycle: initialisation and respawn open the gate, a kill closes
 * it, and AddHealth checks it before passing the amount on.
 */
#include "units/damage/healable_unit_component.hpp"

#include "units/damage/health_unit_component.hpp"

namespace Units {

void HealableUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    // Looked up once and kept; a null model leaves it empty.
    healthUnitComponent = model != nullptr ? model->GetUnitComponent<HealthUnitComponent>() : nullptr;
    canHeal = true;
}

void HealableUnitComponent::Respawn() {
    UnitComponent<BaseObject>::Respawn();
    canHeal = true;
}

void HealableUnitComponent::Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) {
    UnitComponent<BaseObject>::Kill(killerName, killedAttackInfo);
    canHeal = false;
}

void HealableUnitComponent::AddHealth(float amount) {
    if (amount <= 0 || !canHeal) return;
    // Health changes before the event, so listeners run after the heal. The event is raised even
    // when there is no health component.
    if (HealthUnitComponent* health = healthUnitComponent.Get()) health->AddHealth(amount);
    OnHealed.Raise(amount);
}

}  // namespace Units
