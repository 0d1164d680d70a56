#pragma once
// SelfDamageUnitComponent: once the unit's health has fallen to
// healthToStartSelfDamage, the unit hurts itself by `damage` every
// damageInterval seconds until it dies. It is the killing object of those
// hits (with its own death tuning, no slicing, no part sticking).
//
// A health change at or below the threshold while the component is alive
// starts it (timer 0). While it
// runs, each frame of the update loop (not while the loop is locked, only
// while the component's object is active) adds the frame time; when the
// timer reaches damageInterval it goes back to 0 and the unit's own
// damageable takes a hit: `damage`, not critical, owner the unit itself,
// contact point the unit's position, no direction, multiply factor 1.
// Since the owner is the unit, the hits never replace its last attacker:
// its death is credited to whoever hit it last. Kill and respawn stop it;
// after a respawn only a new health change at or below the threshold
// starts it again.
#include <boost/describe/class.hpp>

#include "core/update/update_interfaces.hpp"
#include "platform/object/object.hpp"
#include "units/model/applied_death_on_unit_info.hpp"
#include "units/model/i_killing_object.hpp"
#include "units/unit_component.hpp"

namespace Units {

class BaseObject;
class DamageableUnitComponent;
class HealthUnitComponent;

class SelfDamageUnitComponent : public UnitComponent<BaseObject>, public IKillingObject, public Core::IUpdate {
public:
    // Settings of the unit's template.
    ::Units::AppliedDeathOnUnitInfo appliedDeathOnUnitInfo;
    int healthToStartSelfDamage = 0;
    int damage = 0;
    float damageInterval = 1.0f;

    ~SelfDamageUnitComponent() override;

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) override;
    void Respawn() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsSelfDamageStarted() const { return isSelfDamageStarted; }
    float Timer() const { return timer; }

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    ::Units::AppliedDeathOnUnitInfo* AppliedDeathOnUnitInfo() override { return &appliedDeathOnUnitInfo; }
    IStickBodyBreakingPartObject* StickBodyBreakingPartObject() const override { return nullptr; }
    ICanSlice* SlicingObject() const override { return nullptr; }

    BOOST_DESCRIBE_CLASS(SelfDamageUnitComponent, (),
                         (appliedDeathOnUnitInfo, healthToStartSelfDamage, damage, damageInterval), (), ())

private:
    void OnHealthCountChanged(HealthUnitComponent* health);
    void Unsubscribe();
    void StopUpdates();

    bool isSelfDamageStarted = false;
    float timer = 0.0f;
    bool isInUpdate = false;
    Engine::Ref<HealthUnitComponent> health;
    Engine::Ref<DamageableUnitComponent> damageable;
};

}  // namespace Units
