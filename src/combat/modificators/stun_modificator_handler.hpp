#pragma once
// StunModificatorHandler: a stun on one unit, started by a critical hit.
// The unit's stun component decides by chance and does the stunning; the
// handler times it (stunDuration of accumulated update time after the last
// stunning hit, ending on the first update that finds the time reached),
// restarts the time on later stunning hits without asking the component
// again, shows a looping stun effect at the model's stun point, and ends
// the stun through the component's exit animation. A failed chance ends
// the handler at once. It deals no damage and shows no damage number.
//
// At the unit's death it disposes itself, then raises its end; the
// manager disposes it again, which does nothing more: the stun effect goes
// back to the pool exactly once.
#include <string>

#include "combat/model/modificator_config.hpp"
#include "combat/modificators/modificator_visual_datas.hpp"
#include "combat/modificators/weapon_modificator_handler.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/object/object.hpp"

namespace Units {
class StunUnitComponent;
}

namespace Combat {

class StunModificatorHandler
    : public WeaponModificatorHandlerWithInfo<StunModificatorConfig, StunModificatorVisualData>,
      public Core::IUpdate {
public:
    StunModificatorHandler(Units::BaseObject* appliedOnUnit, Units::BaseObject* shooter, float damageMultiplyFactor,
                           const StunModificatorConfig& config, std::shared_ptr<StunModificatorVisualData> visualData,
                           Units::StunUnitComponent* stunUnitComponent);
    ~StunModificatorHandler() override;

    Units::ModificatorType ModificatorType() const override { return Units::ModificatorType::Stun; }
    bool ShouldPlayDefaultHitEffect() const override { return false; }
    void AddData(const ApplyModificatorData& data) override;
    void ApplyModificator(const ApplyModificatorData&) override {}
    void UnitKilled() override;
    float GetMaxLostDurationFactor() const override;
    std::string GetDebugInfo() const override;
    void Dispose() override;

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    bool IsStarted() const { return isStarted; }
    float CurrentTime() const { return currentTime; }
    UI::EffectHandler* CreatedStunEffect() const { return createdStunEffect.Get(); }

private:
    void OnStunEnded();
    void ReturnEffect();
    void SetRegistered(bool registered);

    Engine::Ref<Units::StunUnitComponent> stunUnitComponent;
    Engine::Ref<UI::EffectHandler> createdStunEffect;
    float currentTime = 0;
    bool isStarted = false;
    bool registered_ = false;
};

}  // namespace Combat
