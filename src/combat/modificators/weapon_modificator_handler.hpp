#pragma once
// WeaponModificatorHandler: the effect of one modificator kind on one unit
// (the carrier). The modificators manager creates it for the first hit of
// its kind, hands it that hit and every later one (AddData), tells it of
// the carrier's death (UnitKilled) and of the hiding of the body
// (UnitHidden), and disposes it once it raised OnModificatorEnded. Dispose
// releases timers and effects without raising the end; it may run more
// than once.
//
// It is the killing object of the damage it deals (an engine object, so
// damage records hold it by handle): a modificator death never slices or
// sticks parts, and uses the death tuning of its settings.
//
// WeaponModificatorHandlerWithInfo<Config, Visual>: a handler with its
// modificator's settings and a copy of its kind's visual data (none when
// the weapon store has none: no icon and no effects). AddData calls
// ApplyModificator; the icon is the visual data's on-unit icon.
#include <memory>
#include <optional>
#include <string>

#include "combat/model/apply_modificator_data.hpp"
#include "combat/model/i_modificator_on_unit_info.hpp"
#include "combat/model/modificator_config.hpp"
#include "combat/model/modificator_visual_data.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/model/applied_death_on_unit_info.hpp"
#include "units/model/damageable_info.hpp"
#include "units/model/i_killing_object.hpp"
#include "units/model/vocabulary/modificator_type.hpp"

namespace Units {
class BaseObject;
}

namespace Combat {

class WeaponModificatorHandler : public Engine::Object, public Units::IKillingObject, public IModificatorOnUnitInfo {
public:
    Engine::Event<WeaponModificatorHandler*> OnModificatorEnded;

    WeaponModificatorHandler(Units::BaseObject* appliedOnUnit, Units::BaseObject* shooter, float damageMultiplyFactor);

    Units::IStickBodyBreakingPartObject* StickBodyBreakingPartObject() const override { return nullptr; }
    Units::ICanSlice* SlicingObject() const override { return nullptr; }
    Engine::Sprite* ModificatorOnUnitIcon() const override { return nullptr; }
    virtual Units::ModificatorType ModificatorType() const = 0;
    virtual std::string GetDebugInfo() const { return {}; }
    virtual void AddData(const ApplyModificatorData& data) = 0;
    virtual void UnitKilled() {}
    virtual void UnitHidden() {}
    float GetMaxLostDurationFactor() const override { return 0; }
    virtual std::optional<Units::DamageableInfo> LastDamageableInfo() const { return std::nullopt; }
    virtual std::optional<Units::DamageableInfo> GetDamageableInfoForDeathNotification(
        Units::BaseObject* shooter, const ApplyModificatorData& data) {
        (void)shooter;
        (void)data;
        return std::nullopt;
    }
    virtual void Dispose() {}
    Units::AppliedDeathOnUnitInfo* AppliedDeathOnUnitInfo() override { return &appliedDeathOnUnitInfo_; }

    Units::BaseObject* AppliedOnUnit() const { return appliedOnUnit.Get(); }
    Units::BaseObject* Shooter() const { return shooter.Get(); }
    float DamageMultiplyFactor() const { return damageMultiplyFactor; }

protected:
    // Raises the end from a copy of the handler's own state: a listener
    // may dispose the handler.
    void RaiseModificatorEnded() { OnModificatorEnded.Raise(this); }

    Engine::Ref<Units::BaseObject> appliedOnUnit;
    Engine::Ref<Units::BaseObject> shooter;
    float damageMultiplyFactor = 1;
    Units::AppliedDeathOnUnitInfo appliedDeathOnUnitInfo_;
};

template <class TConfig, class TVisual>
class WeaponModificatorHandlerWithInfo : public WeaponModificatorHandler {
public:
    WeaponModificatorHandlerWithInfo(Units::BaseObject* appliedOnUnit, Units::BaseObject* shooter,
                                     float damageMultiplyFactor, const TConfig& config,
                                     std::shared_ptr<TVisual> visualData)
        : WeaponModificatorHandler(appliedOnUnit, shooter, damageMultiplyFactor),
          config(config),
          visualData(std::move(visualData)) {
        appliedDeathOnUnitInfo_ =
            Units::AppliedDeathOnUnitInfo(this->config.deathForceMultiplier, this->config.deathPresetKey, true);
    }

    virtual bool ShouldPlayDefaultHitEffect() const = 0;
    virtual void ApplyModificator(const ApplyModificatorData& data) = 0;
    void AddData(const ApplyModificatorData& data) override { ApplyModificator(data); }
    Engine::Sprite* ModificatorOnUnitIcon() const override {
        return visualData != nullptr ? visualData->uiData.modificatorOnUnitIcon.Get() : nullptr;
    }
    const TConfig& Config() const { return config; }
    const TVisual* VisualData() const { return visualData.get(); }

protected:
    TConfig config;
    std::shared_ptr<TVisual> visualData;
};

}  // namespace Combat
