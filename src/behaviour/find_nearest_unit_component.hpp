#pragma once
// FindNearestUnitComponent: a unit component holding the unit's two
// detectors: the aim activator (the unit's aim target) and the fire
// activator (the unit to attack). Both are NearestUnitActivators on
// children of the unit (behaviour/ai/nearest_unit_activator.hpp).
//
// - Initialize starts both detectors for the unit and, for a BaseUnit,
//   follows its weapon: on every change the aim activator takes the new
//   weapon's aim radius and angle, the fire activator its attack radius and
//   angle, both its sector offset and exit radius (no new weapon: nothing).
// - A kill stops both detectors, a respawn clears and restarts them;
//   blockers survive both.
// - Blocking (the unit root, while it does not react) blocks both.
// - SetShouldCheckAttackAngleToAim: None leaves the aim activator's sector
//   check as it is, True and False set it.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "behaviour/ai/nearest_unit_activator.hpp"
#include "core/settings/bool_enum.hpp"
#include "platform/object/object.hpp"
#include "units/base_object.hpp"
#include "units/model/animation_type.hpp"
#include "units/model/i_weapon.hpp"
#include "units/unit_component.hpp"

namespace Units {
class BaseUnit;
}  // namespace Units

namespace Behaviour {

class FindNearestUnitComponent : public Units::UnitComponent<Units::BaseObject> {
public:
    // Serialized.
    Engine::Ref<NearestUnitActivator> aimActivator;
    Engine::Ref<NearestUnitActivator> fireActivator;

    using Units::UnitComponent<Units::BaseObject>::Initialize;
    void Initialize(Units::BaseObject* model) override;
    void Kill(const std::string& killerName, const Units::DamageableInfo& killedAttackInfo) override;
    void Respawn() override;
    void BlockActivators(const void* blockerId);
    void UnblockActivators(const void* blockerId);

    void SetShouldCheckAttackAngleToAim(Core::BoolEnum value);
    Units::BaseObject* FindClosestUnitToDirection(const glm::vec3& direction) const;

    NearestUnitActivator* AimActivator() const { return aimActivator.Get(); }
    NearestUnitActivator* FireActivator() const { return fireActivator.Get(); }
    int EnemiesCountInFireActivator() const;

    void OnDestroy() override;

private:
    void OnWeaponChanged(Units::IWeapon* oldWeapon, Units::IWeapon* newWeapon, Units::AnimationType animationType,
                         bool isWithState);

    Engine::Ref<Units::BaseUnit> subscribedUnit;

    BOOST_DESCRIBE_CLASS(FindNearestUnitComponent, (), (aimActivator, fireActivator), (), ())
};

}  // namespace Behaviour
