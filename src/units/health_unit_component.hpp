#pragma once
// HealthUnitComponent: a unit's current and maximum health (floats). It
// lowers health on every hit that the damageable component lets through
// (priority 45, so it hears OnHit before the default components), and tells
// its listeners of every change; the death component kills the unit when
// health reaches 0.
//
// Maximum = (defaultHealthCount + addedMaxHealth) x
// DefaultHealthCountCoefficient. Health may be set as a factor of the
// maximum, also before the component is alive (a pending factor, applied at
// the next initialisation, which clears it, or respawn, which keeps it).
// ApplyHealthFactor forms factor x maximum in double precision, rounds it
// to 2 decimals with halves to even and stores a float.
//
// After every change made here 0 <= current <= maximum, except after a
// change of the maximum alone (AddMaxHealth, SubtractMaxHealth, SetMaxHealth),
// which leaves the current value as it was. SetHealth ignores negative
// values and NaN.
//
// CurrentHealthFactor is 0 for a maximum of 0 or less (no division by
// zero).
#include <boost/describe/class.hpp>
#include <memory>
#include <typeindex>

#include "core/custom_types/min_max_type.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/health_bar_view_controller.hpp"
#include "units/model/damageable_info.hpp"
#include "units/model/fade_info.hpp"
#include "units/model/health_overriding_data.hpp"
#include "units/model/i_base_overridable_component.hpp"
#include "units/model/vignette_remote_info.hpp"
#include "units/unit_component.hpp"
#include "units/unit_ui.hpp"

namespace Units {

class BaseObject;
class DamageableUnitComponent;

class HealthUnitComponent : public UnitComponent<BaseObject>,
                            public IBaseOverridableComponent<Character::Components::Health::HealthOverridingData> {
public:
    using MinMaxValue = FyrnCommon::CustomTypes::MinMaxType::MinMaxValue;

    // Settings of the unit's template.
    Engine::Ref<UnitProgressBar> healthBarTemplate;
    float factorForShow = 0;
    float distanceForShow = -1;
    float defaultHealthCount = 300;
    float defaultHealthFactor = 1;
    bool shouldShowLowHealthVignette = false;
    bool isEnableDistanceToShowGizmo = false;  // an editor aid, no run-time effect
    MinMaxValue healthFactorsToShowVignette{0.0f, 0.15f};
    MinMaxValue vignetteAlphaRange{0.5f, 1.0f};
    float healthFactorToPulsation = 0.1f;
    Units::FadeInfo fadeInfo;
    MinMaxValue vignettePulsationOnHitAlphaRange;
    Units::FadeInfo pulsationOnHitFadeInfo;

    // Plain run-time state.
    float DefaultHealthCountCoefficient = 1;

    Engine::Event<HealthUnitComponent*> OnHealthCountChanged;
    Engine::Event<> OnMaxHealthChanged;

    ~HealthUnitComponent() override;

    int Priority() const override { return 45; }
    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void UnitSpawned() override;
    void Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) override;
    void Respawn() override;
    void OnDestroy() override;

    float CurrentHealth() const { return currentHealth; }
    // Writes the value clamped to [0, maximum] and tells the listeners.
    void SetCurrentHealth(float value);
    float MaxHealth() const { return maxHealth; }
    // Writes the maximum alone and tells the listeners.
    void SetMaxHealth(float value);
    int CurrentIntHealth() const;
    int MaxIntHealth() const;
    float CurrentHealthFactor() const;
    float DefaultHealthCount() const { return defaultHealthCount; }
    float DefaultHealthCountWithMultiplier() const;
    bool CanReceiveDamage() const { return canReceiveDamage; }
    void SetCanReceiveDamage(bool value) { canReceiveDamage = value; }
    float NotAppliedHealthFactor() const { return notAppliedHealthFactor; }

    void SetHealth(float health);
    void AddHealth(float amount);
    void SetHealthFactor(float factor);
    void AddMaxHealth(float amount);
    void SubtractMaxHealth(float amount);
    // Stores the coefficient; once initialised the health factor is kept
    // across the new maximum.
    void SetHealthDefaultCoefficient(float coefficient);
    void ApplyHealthFactor(float factor);

    // A health overriding data with a health count of 0 or more: while
    // alive, the new maximum keeps the health factor; otherwise only the
    // two defaults change.
    using IBaseOverridableComponent<Character::Components::Health::HealthOverridingData>::TryApplyOverridingData;
    void TryApplyOverridingData(const Character::Components::Health::HealthOverridingData& overridingData) override;
    std::shared_ptr<IOverridingData> GetCurrentOverridingData(UnitType unitType) override;

    // Read access for the bar controller.
    HealthBarViewController* GetHealthBarViewController() const { return healthBarViewController.get(); }
    bool ShouldShowLowHealthVignette() const { return shouldShowLowHealthVignette; }
    const MinMaxValue& HeathFactorsToShowVignette() const { return healthFactorsToShowVignette; }
    const Units::VignetteRemoteInfo& VignetteRemoteInfo() const { return vignetteRemoteInfo; }
    const MinMaxValue& VignetteAlphaRange() const { return vignetteAlphaRange; }
    float HealthFactorToPulsation() const { return healthFactorToPulsation; }
    const Units::FadeInfo& FadeInfo() const { return fadeInfo; }
    const Units::FadeInfo& PulsationOnHitFadeInfo() const { return pulsationOnHitFadeInfo; }
    const MinMaxValue& VignettePulsationOnHitAlphaRange() const { return vignettePulsationOnHitAlphaRange; }

    BOOST_DESCRIBE_CLASS(HealthUnitComponent, (),
                         (healthBarTemplate, factorForShow, distanceForShow, defaultHealthCount, defaultHealthFactor,
                          shouldShowLowHealthVignette, isEnableDistanceToShowGizmo, healthFactorsToShowVignette,
                          vignetteAlphaRange, healthFactorToPulsation, fadeInfo, vignettePulsationOnHitAlphaRange,
                          pulsationOnHitFadeInfo),
                         (), ())

private:
    void OnHit(const DamageableInfo& damageableInfo);
    void RecomputeMaxHealth();
    void DisposeBarController();

    float addedMaxHealth = 0;
    float currentHealth = 0;
    float maxHealth = 0;
    float notAppliedHealthFactor = -1;
    Engine::Ref<DamageableUnitComponent> damageable;
    std::unique_ptr<HealthBarViewController> healthBarViewController;
    // The controller disposed at the last kill: it still hears that kill
    // (the vignette's reset on death), and is freed at the next spawn.
    std::unique_ptr<HealthBarViewController> disposedBarController;
    bool canReceiveDamage = true;
    Units::VignetteRemoteInfo vignetteRemoteInfo;
};

}  // namespace Units
