#pragma once
// The fire and bleeding handlers: damage over time in sequences.
//
// A hit (ApplyModificator):
//   1. without stacking, while a sequence runs: every sequence restarts
//      (time and next tick back to 0), nothing else;
//   2. a = the damage step of the hit's target position, b = the handler's
//      per-type multiplier, d = the hit's damage;
//   3. with stacking idle effects, or while none runs, an idle effect is
//      made (looping, at the effect point) and goes with the new sequence;
//   4. a sequence of base damage a × b × d and multiplier a × b starts.
// A tick plays the every-tick effect on a living unit, builds the tick's
// record (killing object: the handler) and hands it to the unit, also
// after its death (fire burns on a body). A sequence that ends stops its
// own idle effect when idle effects stack at that moment, then leaves;
// the last one clears the handler: the idle effects left stop, and the
// handler raises its end.
//
// Death: the death effect plays at the effect point (fire also blends the
// unit's materials toward the burnt look); bleeding then clears at once,
// fire keeps running until its time is up or the body is hidden.
//
// Fire stacks when the remote switch "should_stack_fire_modificator" is 1,
// read anew at each use; bleeding never stacks.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/model/modificator_config.hpp"
#include "combat/modificators/deal_damage_in_period_controller.hpp"
#include "combat/modificators/modificator_visual_datas.hpp"
#include "combat/modificators/weapon_modificator_handler.hpp"
#include "units/model/i_damageable.hpp"
#include "units/model/interface_ref.hpp"

namespace Engine {
class Transform;
}

namespace Combat {

// The running state of one handler: its idle effects and its sequences.
class ModificatorOnUnitInfo {
public:
    std::vector<Engine::Ref<UI::EffectHandler>> idleEffects;
    std::vector<std::unique_ptr<DealDamageInPeriodController>> damageControllers;

    int DamageControllersCount() const { return static_cast<int>(damageControllers.size()); }
    DealDamageInPeriodController* CreateDamageController(const DamageInPeriodModificatorConfig& config, float damage,
                                                         float damageMultiplier, IDamageSequenceOwner* owner);
    void DisposeDamageController(DealDamageInPeriodController* controller);
    void DisposeAllDamageControllers();
    void ResetDamageTime();
    // The remaining part of the longest-running sequence's time; 0 without one.
    float GetMaxLostDurationFactor() const;
    std::string GetDebugInfo() const;
};

template <class TConfig>
class DamageInPeriodHandlerWithInfo
    : public WeaponModificatorHandlerWithInfo<TConfig, DamageInPeriodModificatorVisualData>,
      public IDamageSequenceOwner {
public:
    using Base = WeaponModificatorHandlerWithInfo<TConfig, DamageInPeriodModificatorVisualData>;
    using Base::Base;
    ~DamageInPeriodHandlerWithInfo() override;

    virtual bool ShouldStackIdleEffect() const = 0;
    virtual bool ShouldDespawnEffectOnUnitKilled() const = 0;
    virtual bool ShouldStackDamageSequence() const = 0;
    virtual Engine::Transform* GetEffectTransform() const = 0;
    virtual void DealDamage(const Units::DamageableInfo& info) = 0;
    virtual void ObjectDeath();
    virtual UI::EffectHandler* CreateIdleEffect();

    void ApplyModificator(const ApplyModificatorData& data) override;
    void UnitKilled() override;
    void UnitHidden() override;
    float GetMaxLostDurationFactor() const override;
    std::optional<Units::DamageableInfo> LastDamageableInfo() const override { return lastDamageableInfo; }
    std::optional<Units::DamageableInfo> GetDamageableInfoForDeathNotification(
        Units::BaseObject* shooter, const ApplyModificatorData& data) override;
    std::string GetDebugInfo() const override;
    void Dispose() override;

    void DoDamageFromController(int damage, float multiplier) override;
    void OnSequenceEnded(DealDamageInPeriodController* sequence) override;

    const ModificatorOnUnitInfo* RunningInfo() const { return modificatorOnUnitInfo.get(); }

protected:
    void ClearUnitModificator();

    std::unique_ptr<ModificatorOnUnitInfo> modificatorOnUnitInfo;
    std::optional<Units::DamageableInfo> lastDamageableInfo;
};

class FireModificationHandlerWithInfo : public DamageInPeriodHandlerWithInfo<FireModificatorConfig> {
public:
    FireModificationHandlerWithInfo(Units::BaseObject* appliedOnUnit, Units::BaseObject* shooter,
                                    float damageMultiplyFactor, const FireModificatorConfig& config,
                                    std::shared_ptr<DamageInPeriodModificatorVisualData> visualData,
                                    Units::IFireDamageable* fireDamageable);

    Units::ModificatorType ModificatorType() const override { return Units::ModificatorType::Fire; }
    bool ShouldPlayDefaultHitEffect() const override { return true; }
    bool ShouldStackIdleEffect() const override;
    bool ShouldDespawnEffectOnUnitKilled() const override { return false; }
    bool ShouldStackDamageSequence() const override;
    Engine::Transform* GetEffectTransform() const override;
    void DealDamage(const Units::DamageableInfo& info) override;
    void ObjectDeath() override;

private:
    Units::InterfaceRef<Units::IFireDamageable> fireDamageable;
};

class BleedingModificatorHandlerWithInfo : public DamageInPeriodHandlerWithInfo<BleedingModificatorConfig> {
public:
    BleedingModificatorHandlerWithInfo(Units::BaseObject* appliedOnUnit, Units::BaseObject* shooter,
                                       float damageMultiplyFactor, const BleedingModificatorConfig& config,
                                       std::shared_ptr<DamageInPeriodModificatorVisualData> visualData,
                                       Units::IBleedingDamageable* bleedingDamageable);

    Units::ModificatorType ModificatorType() const override { return Units::ModificatorType::Bleeding; }
    bool ShouldPlayDefaultHitEffect() const override { return false; }
    bool ShouldStackIdleEffect() const override { return false; }
    bool ShouldDespawnEffectOnUnitKilled() const override { return true; }
    bool ShouldStackDamageSequence() const override { return false; }
    Engine::Transform* GetEffectTransform() const override;
    void DealDamage(const Units::DamageableInfo& info) override;
    UI::EffectHandler* CreateIdleEffect() override;

private:
    Units::InterfaceRef<Units::IBleedingDamageable> bleedingDamageable;
};

extern template class DamageInPeriodHandlerWithInfo<FireModificatorConfig>;
extern template class DamageInPeriodHandlerWithInfo<BleedingModificatorConfig>;

}  // namespace Combat
