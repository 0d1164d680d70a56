#pragma once
// UnitOverridingData: the overriding data of a unit's own settings: speed,
// rotation speed, body rotation speed and rigidbody mass (a negative value
// keeps the current one) and the interrupt-on-hit flag (None keeps it).
#include <boost/describe/class.hpp>
#include <memory>

#include "core/settings/bool_enum.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Character::Components {

class UnitOverridingData : public Units::IOverridingData {
public:
    float speed = -1;
    float rotationSpeed = -1;
    float bodyRotationSpeed = -1;
    float mass = -1;
    Core::BoolEnum shouldInterruptAttackOnHit = Core::BoolEnum::None;

    UnitOverridingData() = default;
    UnitOverridingData(float speed, float rotationSpeed, float bodyRotationSpeed,
                       Core::BoolEnum shouldInterruptAttackOnHit, float mass)
        : speed(speed),
          rotationSpeed(rotationSpeed),
          bodyRotationSpeed(bodyRotationSpeed),
          mass(mass),
          shouldInterruptAttackOnHit(shouldInterruptAttackOnHit) {}

    // Level-authored values keep the unit's own: the four numbers back to
    // -1; the flag stays.
    void IgnoreLevelData() override {
        speed = -1;
        rotationSpeed = -1;
        bodyRotationSpeed = -1;
        mass = -1;
    }
    std::shared_ptr<Units::IOverridingData> Clone() const override {
        return std::make_shared<UnitOverridingData>(*this);
    }

    BOOST_DESCRIBE_CLASS(UnitOverridingData, (),
                         (speed, rotationSpeed, bodyRotationSpeed, mass, shouldInterruptAttackOnHit), (), ())
};

}  // namespace Character::Components
