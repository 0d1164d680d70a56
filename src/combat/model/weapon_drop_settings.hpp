#pragma once
// WeaponDropSettings: how a dropped weapon leaves the hand: pushed back
// within a cone of scatterAngle degrees about the vertical axis with
// dropForce, up with dropUpForce, and turned by the torque torgue.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace Combat {

struct WeaponDropSettings {
    float scatterAngle = 0;
    float dropForce = 0;
    float dropUpForce = 0;
    glm::vec3 torgue{0.0f};
};
BOOST_DESCRIBE_STRUCT(WeaponDropSettings, (), (scatterAngle, dropForce, dropUpForce, torgue))

}  // namespace Combat
