#pragma once
// DamageNotificationUnitComponent: every hit the unit takes (its damageable
// component's OnHit, so a hit blocked whole shows nothing) becomes a
// floating number through the level's notification manager, drawn at the
// scale min + s × (max − min) of notificationMinMaxScale, with s the hit's
// damageMultiplyFactor limited to 0 .. 1. The manager comes from the
// scene's container (Inject: the level's InGameNotificationManager), asked
// when the component is initialised without one (SetManager gives one
// beforehand); without one no number is shown.
#include <boost/describe/class.hpp>

#include "core/custom_types/min_max_type.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "units/model/vocabulary/damage_type.hpp"
#include "units/model/vocabulary/modificator_type.hpp"
#include "units/model/vocabulary/unit_type.hpp"
#include "units/unit_component.hpp"

namespace Level {
class InGameNotificationManager;
}

namespace Units {

class BaseObject;
class DamageableInfo;

class DamageNotificationUnitComponent : public UnitComponent<BaseObject>, public Engine::DI::IInjectable {
public:
    bool canShowDamageNotifications = true;
    Engine::Ref<Engine::Transform> damageNotificationTransform;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue notificationMinMaxScale{0.2f, 1.0f};

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void Inject(const Engine::DI::DiContainer& container) override;
    void SetManager(Level::InGameNotificationManager* manager);
    void OnDestroy() override;

    void RegisterNotification(const DamageableInfo& info);
    void RegisterNotification(int damage, bool isCritical, ModificatorType modificatorType, float scaleFactor = 1,
                              DamageType damageType = DamageType::Base);
    // The drawing scale of a hit of that multiply factor.
    float ScaleFor(float damageMultiplyFactor) const;

    Engine::Transform* DamageNotificationTransform() const { return damageNotificationTransform.Get(); }
    bool CanShowDamageNotification() const { return canShowDamageNotifications; }
    Units::UnitType UnitType() const;

    BOOST_DESCRIBE_CLASS(DamageNotificationUnitComponent, (),
                         (canShowDamageNotifications, damageNotificationTransform, notificationMinMaxScale), (), ())

private:
    Engine::Ref<Level::InGameNotificationManager> notificationManager;
    Engine::Subscription hitSubscription_;
};

}  // namespace Units
