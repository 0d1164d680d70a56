/*
 * Runs the clock of one damage sequence and reports its ticks and its end to the owner, staying in
 * the update loop from construction until Dispose.
 */
#include "combat/modificators/deal_damage_in_period_controller.hpp"

#include <cmath>

#include "core/update/update_manager.hpp"
#include "ui/effects/effect_handler.hpp"

namespace Combat {

DealDamageInPeriodController::DealDamageInPeriodController(const DamageInPeriodModificatorConfig& config,
                                                           float baseDamage, float damageMultiplier,
                                                           IDamageSequenceOwner* owner)
    : modificatorConfig(config), owner(owner), baseDamage(baseDamage), damageMultiplier(damageMultiplier) {
    Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
    registered_ = true;
}

DealDamageInPeriodController::~DealDamageInPeriodController() { Dispose(); }

void DealDamageInPeriodController::Dispose() {
    if (!registered_) return;
    registered_ = false;
    Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

void DealDamageInPeriodController::CustomUpdate(float deltaTime) {
    if (currentTime >= modificatorConfig.fireDuration) {
        // The owner may destroy this object here, so nothing may follow but the return.
        owner->OnSequenceEnded(this);
        return;
    }
    if (currentTime >= timeToCheckDamage) {
        Tick();
        return;
    }
    currentTime += deltaTime;
}

void DealDamageInPeriodController::Tick() {
    const float percent = modificatorConfig.damagePercent.RandomValue(false);
    // Rounded up: 25 percent of base damage 30 is 7.5 and deals 8.
    const int damage = static_cast<int>(std::ceil(percent * 0.01f * baseDamage));
    {
        const Engine::DestructionWatch::Scope scope(watch_);
        owner->DoDamageFromController(damage, damageMultiplier);
        // The damage may have ended this sequence, and its members are then gone.
        if (scope.Destroyed()) return;
    }
    // Counted from the due time, not from currentTime, so late updates do not shift later ticks.
    timeToCheckDamage += modificatorConfig.everyHitDelay.RandomValue(false);
}

}  // namespace Combat
