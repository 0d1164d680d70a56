/*
 * Gates healing by the canHeal flag, which the unit's life-cycle calls set, and passes an accepted
 * amount to the health, the effect and the listeners in turn.
 */
#include "units/healable_unit_component.hpp"

#include "units/base_object.hpp"
#include "units/health_unit_component.hpp"

namespace Units {

void HealableUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    health = model != nullptr ? model->GetUnitComponent<HealthUnitComponent>() : nullptr;
    canHeal = true;
}

void HealableUnitComponent::Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) {
    UnitComponent<BaseObject>::Kill(killerName, killedAttackInfo);
    canHeal = false;
}

void HealableUnitComponent::Respawn() {
    UnitComponent<BaseObject>::Respawn();
    canHeal = true;
}

void HealableUnitComponent::AddHealth(float amount) {
    if (amount <= 0 || !canHeal) return;
    // The health is changed before OnHealed is raised, so a listener that reads it sees the state
    // after the heal.
    if (HealthUnitComponent* unitHealth = health.Get()) unitHealth->AddHealth(amount);
    if (UI::EffectHandler* effect = healEffect.Get()) effect->PlayEffectWithoutDestroy();
    OnHealed.Raise(amount);
}

}  // namespace Units
