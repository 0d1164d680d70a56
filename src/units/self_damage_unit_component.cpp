/*
 * Makes a unit damage itself at intervals once its health has fallen to a threshold. The health
 * event sets isSelfDamageStarted, CustomUpdate then times the hits, and Kill, Respawn or a new
 * Initialize clears the flag. Two registrations hold a pointer to this object, the health event
 * and the update loop, and both must be removed before it goes away.
 */
#include "units/self_damage_unit_component.hpp"

#include "core/update/update_manager.hpp"
#include "units/base_object.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/health_unit_component.hpp"

namespace Units {

SelfDamageUnitComponent::~SelfDamageUnitComponent() {
    Unsubscribe();
    StopUpdates();
}

void SelfDamageUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    // Must run before health is overwritten, or the handler would stay attached to the former
    // model's health component.
    Unsubscribe();
    isSelfDamageStarted = false;
    timer = 0.0f;
    if (model == nullptr) return;
    health = model->GetUnitComponent<HealthUnitComponent>();
    damageable = model->GetUnitComponent<DamageableUnitComponent>();
    if (health) health->OnHealthCountChanged.Add(this, &SelfDamageUnitComponent::OnHealthCountChanged);
}

void SelfDamageUnitComponent::Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) {
    UnitComponent<BaseObject>::Kill(killerName, killedAttackInfo);
    isSelfDamageStarted = false;
}

void SelfDamageUnitComponent::Respawn() {
    UnitComponent<BaseObject>::Respawn();
    isSelfDamageStarted = false;
}

void SelfDamageUnitComponent::OnEnable() {
    // Keeps the object in the update loop once, so the single removal in StopUpdates is enough.
    if (isInUpdate) return;
    Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
    isInUpdate = true;
}

void SelfDamageUnitComponent::OnDisable() { StopUpdates(); }

void SelfDamageUnitComponent::OnDestroy() {
    Unsubscribe();
    StopUpdates();
}

void SelfDamageUnitComponent::StopUpdates() {
    if (!isInUpdate) return;
    Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
    isInUpdate = false;
}

void SelfDamageUnitComponent::Unsubscribe() {
    if (health) health->OnHealthCountChanged.Remove(this, &SelfDamageUnitComponent::OnHealthCountChanged);
    // Dropping the reference makes a repeated call do nothing, as when the destructor follows
    // OnDestroy.
    health.Reset();
}

void SelfDamageUnitComponent::OnHealthCountChanged(HealthUnitComponent* changed) {
    // A dead unit's health changes (the hit that killed it, its respawn) start nothing.
    if (isSelfDamageStarted || changed == nullptr || !IsAlive()) return;
    // The threshold itself counts: with healthToStartSelfDamage 20, health 20 starts the damage
    // and 20.5 does not. Once started, healing above it does not stop the hits, because the flag
    // is not cleared here.
    if (changed->CurrentHealth() > static_cast<float>(healthToStartSelfDamage)) return;
    isSelfDamageStarted = true;
    timer = 0.0f;
}

void SelfDamageUnitComponent::CustomUpdate(float deltaTime) {
    if (!isSelfDamageStarted) return;
    timer += deltaTime;
    // With damageInterval 2 and frames of 0.5 the fourth frame hits, as 2 > 2 is false. The timer
    // then restarts from zero, so there is at most one hit per frame, even after a long one.
    if (damageInterval > timer) return;
    timer = 0.0f;
    BaseObject* unit = AttachedObject();
    DamageableUnitComponent* target = damageable.Get();
    if (unit == nullptr || target == nullptr) return;
    DamageableInfo hit(damage, false, unit, unit->Position(), glm::vec3(0.0f), 1.0f, this);
    // Kept as the last step: the hit may kill the unit, and nothing of this component is read
    // after it.
    target->TryDealDamage(hit);
}

}  // namespace Units
