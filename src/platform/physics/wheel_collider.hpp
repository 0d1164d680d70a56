#pragma once
// WheelCollider: a sprung wheel of a vehicle body. It holds what the
// vehicle's drive and suspension read and write: the radius, the suspension
// travel (suspensionDistance), the spring (stiffness, damper and the rest
// point as a fraction of the travel, targetPosition), the height at which
// the suspension pushes the body (forceAppPointDistance), the steering
// angle in degrees, the motor and brake torques, the sub-stepping settings
// (kept as given) and the wheel's speed in revolutions per minute (rpm),
// which the physics writes as the wheel turns.
//
// The wheels under one dynamic rigidbody form one vehicle on Bullet's
// raycast vehicle, built when they start (physics_vehicles.cpp). SprungMass shares the
// body's mass among them in inverse proportion to their distance from the
// centre of mass along the body's length (its local Z); a wheel without a
// body carries none. GetWorldPose gives the wheel's centre (the collider's
// position lowered by the spring's rest point of the travel) and its
// rotation (the collider's, turned by the steering angle about its up).
//
// CheckContent refuses a radius or a suspension distance of 0 or less.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "platform/object/behaviour.hpp"

namespace Engine {

class Rigidbody;

struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
};
BOOST_DESCRIBE_STRUCT(JointSpring, (), (spring, damper, targetPosition))

class WheelCollider : public Behaviour {
public:
    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    JointSpring suspensionSpring{35000.0f, 4500.0f, 0.5f};
    float forceAppPointDistance = 0.0f;
    float steerAngle = 0.0f;
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    // Written by the physics as the wheel turns (tests set it).
    float rpm = 0.0f;

    ~WheelCollider() override;
    void OnEnable() override;
    void OnDisable() override;

    // The sub-stepping: below speedThreshold the wheel is stepped
    // stepsBelowThreshold times per physics step, above it
    // stepsAboveThreshold times. Kept as given.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);
    float SubstepSpeedThreshold() const { return substepSpeedThreshold; }
    int StepsBelowThreshold() const { return stepsBelowThreshold; }
    int StepsAboveThreshold() const { return stepsAboveThreshold; }

    Rigidbody* attachedRigidbody() const;
    float sprungMass() const;
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;

    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(WheelCollider, (),
                         (radius, suspensionDistance, suspensionSpring, forceAppPointDistance, steerAngle, motorTorque,
                          brakeTorque),
                         (), ())

private:
    float substepSpeedThreshold = 1.0f;
    int stepsBelowThreshold = 1;
    int stepsAboveThreshold = 1;
};

}  // namespace Engine
