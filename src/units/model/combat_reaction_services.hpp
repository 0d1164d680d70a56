#pragma once
// What the combat reactions of a unit ask of the level: the super-hit
// controller (ends a super hit and selects the holster again) and the
// notification manager (shows floating damage numbers). The level's
// SuperHitController and InGameNotificationManager implement them and are
// bound under these interfaces in the scene's container; the components
// take them when they are injected (Engine::DI::IInjectable). Both are
// scene components, held through InterfaceRef.
#include "units/model/vocabulary/damage_type.hpp"
#include "units/model/vocabulary/modificator_type.hpp"

namespace Units {

class BaseWeaponHolster;
class DamageNotificationUnitComponent;

class ISuperHitController {
public:
    virtual ~ISuperHitController() = default;
    // Unlocks the HUD's holster selector and selects the holster again.
    virtual void DisableSuperHit(BaseWeaponHolster* holster) = 0;
};

class IDamageNotificationManager {
public:
    virtual ~IDamageNotificationManager() = default;
    // Queues a floating number at the component's notification point.
    virtual void RegisterDamageForUnit(DamageNotificationUnitComponent* component, int damage, bool isCritical,
                                       ModificatorType modificatorType, float scale, DamageType damageType) = 0;
};

}  // namespace Units
