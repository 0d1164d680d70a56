/*
 * Turns the hits a unit takes into requests to draw damage numbers. Initialize looks up the
 * manager and subscribes to the OnHit of the same unit's DamageableUnitComponent; each record
 * raised there reaches RegisterNotification with the damage left after blocking. The manager
 * handle is read again at every call, so numbers stop when there is no manager.
 */
#include "units/damage_notification_unit_component.hpp"

#include <algorithm>

#include "core/architecture/game_extensions.hpp"
#include "level/in_game_notification_manager.hpp"
#include "units/base_object.hpp"
#include "units/damageable_unit_component.hpp"

namespace Units {

void DamageNotificationUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    if (!notificationManager) Core::GameExtensions::InjectSelf(this);
    // Dropping the old subscription first means a second Initialize never reports a hit twice, and
    // a model without a damageable component leaves none behind.
    hitSubscription_.Reset();
    if (auto* damageable = model != nullptr ? model->GetUnitComponent<DamageableUnitComponent>() : nullptr)
        hitSubscription_ =
            damageable->OnHit.Subscribe([this](const DamageableInfo& info) { RegisterNotification(info); });
}

void DamageNotificationUnitComponent::Inject(const Engine::DI::DiContainer& container) {
    notificationManager = container.TryResolve<Level::InGameNotificationManager>();
}

void DamageNotificationUnitComponent::SetManager(Level::InGameNotificationManager* manager) {
    notificationManager = manager;
}

void DamageNotificationUnitComponent::OnDestroy() {
    hitSubscription_.Reset();
    UnitComponent<BaseObject>::OnDestroy();
}

float DamageNotificationUnitComponent::ScaleFor(float damageMultiplyFactor) const {
    const float s = std::clamp(damageMultiplyFactor, 0.0f, 1.0f);
    return notificationMinMaxScale.minValue + s * (notificationMinMaxScale.maxValue - notificationMinMaxScale.minValue);
}

void DamageNotificationUnitComponent::RegisterNotification(const DamageableInfo& info) {
    if (Level::InGameNotificationManager* manager = notificationManager.Get())
        manager->RegisterDamageForUnit(this, info.damage, info.isCritical, info.modificatorType,
                                       ScaleFor(info.damageMultiplyFactor), info.damageType);
}

// Here the caller's scale is passed on as it is, without ScaleFor and its limits.
void DamageNotificationUnitComponent::RegisterNotification(int damage, bool isCritical, ModificatorType modificatorType,
                                                           float scaleFactor, DamageType damageType) {
    if (Level::InGameNotificationManager* manager = notificationManager.Get())
        manager->RegisterDamageForUnit(this, damage, isCritical, modificatorType, scaleFactor, damageType);
}

Units::UnitType DamageNotificationUnitComponent::UnitType() const {
    BaseObject* unit = AttachedObject();
    return unit != nullptr ? unit->GetUnitType() : UnitType::None;
}

}  // namespace Units
