#pragma once
// DealDamageInPeriodController: one damage sequence of a fire or bleeding
// handler, in the update loop while it runs (it pauses with the game). Each
// update, in this order:
//   1. time up (currentTime >= fireDuration): tell the owner the sequence is
//      over (again on later updates until the owner takes it out);
//   2. else, a tick is due (currentTime >= timeToCheckDamage): tick, without
//      advancing the time in this update;
//   3. else currentTime += deltaTime.
// A tick deals ceil(damagePercent.random × 0.01 × baseDamage) through the
// owner, then moves the next tick by everyHitDelay.random. A new sequence
// ticks on its first update. The owner may destroy the sequence from
// either call.
#include "combat/model/modificator_config.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/object/object.hpp"
#include "platform/util/destruction_watch.hpp"

namespace UI {
class EffectHandler;
}

namespace Combat {

class DealDamageInPeriodController;

class IDamageSequenceOwner {
public:
    virtual ~IDamageSequenceOwner() = default;
    virtual void DoDamageFromController(int damage, float multiplier) = 0;
    virtual void OnSequenceEnded(DealDamageInPeriodController* sequence) = 0;
};

class DealDamageInPeriodController : public Core::IUpdate {
public:
    DealDamageInPeriodController(const DamageInPeriodModificatorConfig& config, float baseDamage,
                                 float damageMultiplier, IDamageSequenceOwner* owner);
    ~DealDamageInPeriodController() override;
    DealDamageInPeriodController(const DealDamageInPeriodController&) = delete;
    DealDamageInPeriodController& operator=(const DealDamageInPeriodController&) = delete;

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    // Takes the sequence out of the update loop.
    void Dispose();
    void ResetTime() { currentTime = timeToCheckDamage = 0; }
    float LeftTime() const { return modificatorConfig.fireDuration - currentTime; }
    float MaxTime() const { return modificatorConfig.fireDuration; }
    float CurrentTime() const { return currentTime; }
    float BaseDamage() const { return baseDamage; }

    // The idle effect that goes with this sequence (stacking fire), or none.
    Engine::Ref<UI::EffectHandler> idleEffect;

private:
    void Tick();

    const DamageInPeriodModificatorConfig& modificatorConfig;
    IDamageSequenceOwner* owner;
    float currentTime = 0;
    float timeToCheckDamage = 0;
    float baseDamage = 0;
    float damageMultiplier = 1;
    bool registered_ = false;
    Engine::DestructionWatch watch_;
};

}  // namespace Combat
