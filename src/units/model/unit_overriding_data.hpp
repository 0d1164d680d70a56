#pragma once
// UnitOverridingData: the overriding data of a unit's own settings: speed,
// rotation speed, body rotation speed and rigidbody mass (a negative value
// keeps the current one) and the interrupt-on-hit flag (None keeps it).
// Read from the remote configuration, each of the four numbers is at most
// MAX_REMOTE_VALUE (10,000; the sample's units move at 350 to 900, weigh
// 60); one that is not finite or larger keeps the unit's own, with one
// error line.
#include <boost/describe/class.hpp>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/settings/bool_enum.hpp"
#include "core/settings/remote_range.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Character::Components {

class UnitOverridingData : public Units::IOverridingData {
public:
    static constexpr float MAX_REMOTE_VALUE = 10000.0f;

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
    void KeepRemoteRanges(const std::string& source) override {
        for (auto [value, name] : {std::pair{&speed, "speed"}, std::pair{&rotationSpeed, "rotationSpeed"},
                                   std::pair{&bodyRotationSpeed, "bodyRotationSpeed"}, std::pair{&mass, "mass"}}) {
            if (*value < 0.0f && std::isfinite(*value)) continue;  // keeps the unit's own
            if (!Core::RemoteRange::IsWithin(*value, 0.0f, MAX_REMOTE_VALUE, source + " " + name,
                                             "the unit keeps its own"))
                *value = -1;
        }
    }
    std::shared_ptr<Units::IOverridingData> Clone() const override {
        return std::make_shared<UnitOverridingData>(*this);
    }

    BOOST_DESCRIBE_CLASS(UnitOverridingData, (),
                         (speed, rotationSpeed, bodyRotationSpeed, mass, shouldInterruptAttackOnHit), (), ())
};

}  // namespace Character::Components
