/*
 * Keeps a unit's health as a current value under a computed maximum, and owns the controller of
 * its health bar. Hits, healing, health factors and overriding data end in SetCurrentHealth, which
 * clamps the value and raises OnHealthCountChanged; Respawn without a pending factor writes the
 * value itself. To keep the share of health across a new maximum, read the factor first, then
 * recompute the maximum, then apply the factor.
 */
#include "units/health_unit_component.hpp"

#include <cmath>

#include "persistence/remote/ab_test_controller.hpp"
#include "platform/util/mathf.hpp"
#include "units/base_object.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/model/health_overriding_data.hpp"

namespace Units {

using Character::Components::Health::HealthOverridingData;

// After OnDestroy both controller pointers are already null, so this second call does nothing.
HealthUnitComponent::~HealthUnitComponent() { DisposeBarController(); }

void HealthUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    if (shouldShowLowHealthVignette) vignetteRemoteInfo = Persistence::AbTestController::VignetteRemoteInfo();
    // The handler leaves the previous damageable before the reference is replaced, so a repeated
    // Initialize does not subscribe twice.
    if (damageable) damageable->OnHit.Remove(this, &HealthUnitComponent::OnHit);
    damageable = model != nullptr ? model->GetUnitComponent<DamageableUnitComponent>() : nullptr;
    // Has to run before ApplyHealthFactor, which multiplies by the maximum: with a maximum of 300,
    // a pending factor of 0.5 gives 150.
    RecomputeMaxHealth();
    ApplyHealthFactor(notAppliedHealthFactor >= 0 ? notAppliedHealthFactor : defaultHealthFactor);
    notAppliedHealthFactor = -1;
    if (damageable) damageable->OnHit.Add(this, &HealthUnitComponent::OnHit);
}

void HealthUnitComponent::UnitSpawned() {
    UnitComponent<BaseObject>::UnitSpawned();
    disposedBarController.reset();
    if (!healthBarTemplate) return;
    // A spawn with no kill before it still has the old controller, which must stop following the
    // health before a new one is made.
    if (healthBarViewController) healthBarViewController->Dispose();
    healthBarViewController = std::make_unique<HealthBarViewController>(healthBarTemplate.Get(), factorForShow,
                                                                        distanceForShow, AttachedObject());
}

void HealthUnitComponent::Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) {
    UnitComponent<BaseObject>::Kill(killerName, killedAttackInfo);
    if (!healthBarViewController) return;
    healthBarViewController->Dispose();
    // The move leaves healthBarViewController null, so another Kill before the next spawn returns
    // early and keeps the parked controller.
    disposedBarController = std::move(healthBarViewController);
}

void HealthUnitComponent::Respawn() {
    UnitComponent<BaseObject>::Respawn();
    RecomputeMaxHealth();
    if (notAppliedHealthFactor >= 0) {
        ApplyHealthFactor(notAppliedHealthFactor);
        return;
    }
    // With no pending factor the unit comes back at its full maximum; defaultHealthFactor plays no
    // part here.
    currentHealth = maxHealth > 0 ? maxHealth : 0;
    OnHealthCountChanged.Raise(this);
}

void HealthUnitComponent::OnDestroy() {
    if (damageable) damageable->OnHit.Remove(this, &HealthUnitComponent::OnHit);
    damageable.Reset();
    DisposeBarController();
}

void HealthUnitComponent::DisposeBarController() {
    if (healthBarViewController) healthBarViewController->Dispose();
    healthBarViewController.reset();
    disposedBarController.reset();
}

void HealthUnitComponent::OnHit(const DamageableInfo& damageableInfo) {
    // Units of every type may lose health: the game manager's switch for
    // it allows all of them.
    if (!canReceiveDamage) return;
    SetCurrentHealth(currentHealth - static_cast<float>(damageableInfo.damage));
}

void HealthUnitComponent::SetCurrentHealth(float value) {
    // A hit of 50 on 20 health gives -30, stored as 0. Listeners are told even when the value
    // stays the same.
    currentHealth = Engine::Mathf::Clamp(value, 0.0f, maxHealth);
    OnHealthCountChanged.Raise(this);
}

void HealthUnitComponent::SetMaxHealth(float value) {
    maxHealth = value;
    OnMaxHealthChanged.Raise();
}

// Rounds up, so 0.2 health still reads as 1 and a living unit does not read as 0.
int HealthUnitComponent::CurrentIntHealth() const { return static_cast<int>(std::ceil(currentHealth)); }

int HealthUnitComponent::MaxIntHealth() const { return static_cast<int>(std::ceil(maxHealth)); }

float HealthUnitComponent::CurrentHealthFactor() const { return maxHealth > 0 ? currentHealth / maxHealth : 0.0f; }

float HealthUnitComponent::DefaultHealthCountWithMultiplier() const {
    // Added health is scaled too: (300 + 50) x 2 = 700.
    return (defaultHealthCount + addedMaxHealth) * DefaultHealthCountCoefficient;
}

void HealthUnitComponent::RecomputeMaxHealth() {
    maxHealth = DefaultHealthCountWithMultiplier();
    // Listeners run while currentHealth still has its old value, which may be above the new
    // maximum.
    OnMaxHealthChanged.Raise();
}

void HealthUnitComponent::SetHealth(float health) {
    if (!(health >= 0)) return;  // negative or not a number
    SetCurrentHealth(health);
}

void HealthUnitComponent::AddHealth(float amount) { SetCurrentHealth(currentHealth + amount); }

void HealthUnitComponent::SetHealthFactor(float factor) {
    if (IsAlive())
        ApplyHealthFactor(factor);
    else
        notAppliedHealthFactor = factor;
}

void HealthUnitComponent::AddMaxHealth(float amount) {
    addedMaxHealth += amount;
    RecomputeMaxHealth();
}

void HealthUnitComponent::SubtractMaxHealth(float amount) {
    addedMaxHealth -= amount;
    RecomputeMaxHealth();
}

void HealthUnitComponent::SetHealthDefaultCoefficient(float coefficient) {
    DefaultHealthCountCoefficient = coefficient;
    if (!isInitialized) return;
    // Read before the maximum changes: 150 of 300 is 0.5, so a doubled maximum of 600 gives 300.
    float factor = CurrentHealthFactor();
    RecomputeMaxHealth();
    ApplyHealthFactor(factor);
}

void HealthUnitComponent::ApplyHealthFactor(float factor) {
    double product = static_cast<double>(factor) * static_cast<double>(maxHealth);
    // A third of 100 becomes 33.33.
    double rounded = std::nearbyint(product * 100.0) / 100.0;  // halves to even under the default rounding mode
    SetCurrentHealth(static_cast<float>(rounded));
}

void HealthUnitComponent::TryApplyOverridingData(const HealthOverridingData& data) {
    if (!(data.healthCount >= 0)) return;
    if (!IsAlive()) {
        defaultHealthCount = data.healthCount;
        defaultHealthFactor = data.currentHealthFactor;
        return;
    }
    // A living unit keeps its own share, and the data's factor only becomes the default: 150 of
    // 300 with a new base of 500 becomes 250 of 500, at coefficient 1 and nothing added.
    float factor = CurrentHealthFactor();
    defaultHealthCount = data.healthCount;
    defaultHealthFactor = data.currentHealthFactor;
    RecomputeMaxHealth();
    ApplyHealthFactor(factor);
}

std::shared_ptr<IOverridingData> HealthUnitComponent::GetCurrentOverridingData(UnitType unitType) {
    (void)unitType;
    return std::make_shared<HealthOverridingData>(defaultHealthCount, defaultHealthFactor);
}

}  // namespace Units
