/*
 * Runs a stun as a small state machine: a hit starts it or resets its clock, updates advance the
 * clock, and expiry, a refused stun or the unit's death raises the end. The handler is in the
 * update list only while a stun runs, and every way out goes through the same repeatable cleanup.
 */
#include "combat/modificators/stun_modificator_handler.hpp"

#include "core/update/update_manager.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/util/format.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/stun_unit_component.hpp"

namespace Combat {

StunModificatorHandler::StunModificatorHandler(Units::BaseObject* appliedOnUnit, Units::BaseObject* shooter,
                                               float damageMultiplyFactor, const StunModificatorConfig& config,
                                               std::shared_ptr<StunModificatorVisualData> visualData,
                                               Units::StunUnitComponent* stunUnitComponent)
    : WeaponModificatorHandlerWithInfo(appliedOnUnit, shooter, damageMultiplyFactor, config, std::move(visualData)),
      stunUnitComponent(stunUnitComponent) {}

StunModificatorHandler::~StunModificatorHandler() { Dispose(); }

void StunModificatorHandler::SetRegistered(bool registered) {
    // Skipping an unchanged state lets Dispose run repeatedly, the destructor included, without a
    // second removal.
    if (registered == registered_) return;
    registered_ = registered;
    if (registered)
        Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
    else
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

void StunModificatorHandler::AddData(const ApplyModificatorData& data) {
    // A limit below 1 turns this check off. With a limit of 3, an attackCount of 2 passes and 3 is
    // ignored, and an ignored hit does not restart a running stun either.
    const int limit = config.disableEffectWhenAttackTargetEqualOrMoreThen;
    if (limit >= 1 && data.attackCount >= limit) return;
    if (isStarted) {
        currentTime = 0;
        return;
    }
    Units::StunUnitComponent* stun = stunUnitComponent.Get();
    if (stun == nullptr || !stun->TryStunUnit()) {
        RaiseModificatorEnded();
        return;
    }
    isStarted = true;
    SetRegistered(true);
    Engine::Transform* point = stun->StunEffectTransform();
    if (point != nullptr && visualData != nullptr && visualData->stunEffectHandler)
        if (UI::EffectHandler* effect = Engine::ObjectPool::Spawn(visualData->stunEffectHandler.Get(), point)) {
            createdStunEffect = effect;
            effect->PlayLoopingEffect(true);
        }
}

void StunModificatorHandler::CustomUpdate(float deltaTime) {
    if (!isStarted) return;
    // The test comes before the addition: with a duration of 1 and steps of 0.5, two updates bring
    // the time to 1 and the third ends the stun.
    if (currentTime >= config.stunDuration) {
        OnStunEnded();
        return;
    }
    currentTime += deltaTime;
}

void StunModificatorHandler::OnStunEnded() {
    SetRegistered(false);
    isStarted = false;
    if (Units::StunUnitComponent* stun = stunUnitComponent.Get()) stun->StopStunWithAnimation();
    ReturnEffect();
    // Raised last, because a listener may dispose the handler; by now it is unregistered and its
    // effect returned.
    RaiseModificatorEnded();
}

void StunModificatorHandler::ReturnEffect() {
    UI::EffectHandler* effect = createdStunEffect.Get();
    // Cleared before the despawn, so a later call finds no effect and returns early.
    createdStunEffect.Reset();
    if (effect == nullptr) return;
    effect->StopEffect();
    Engine::ObjectPool::Despawn(effect->gameObject());
}

void StunModificatorHandler::UnitKilled() {
    Dispose();
    RaiseModificatorEnded();
}

void StunModificatorHandler::Dispose() {
    SetRegistered(false);
    ReturnEffect();
}

float StunModificatorHandler::GetMaxLostDurationFactor() const {
    // Share of the stun still left: 0.5 elapsed of 2 gives 0.75. A duration of zero or less gives
    // 0 and avoids the division.
    return config.stunDuration > 0 ? 1 - currentTime / config.stunDuration : 0.0f;
}

std::string StunModificatorHandler::GetDebugInfo() const {
    return Engine::Format("{0:F2}/{1:F2}", config.stunDuration - currentTime, config.stunDuration);
}

}  // namespace Combat
