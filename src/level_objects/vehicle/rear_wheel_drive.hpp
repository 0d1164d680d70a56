#pragma once
// RearWheelDrive: a drivable car on wheel colliders. At its start every
// wheel (the front ones, then the rear ones) gets the visual wheel template
// as a child when one is set, is braked with brakeTorque and has its
// sub-stepping set (15 m/s, 15 steps below and above).
//
// Locked (CanDrive false) it brakes every wheel and skips its frames;
// unlocked, the brakes are released and each frame: with the emergency
// brake on, the front wheels hold emergencyWheelAngle and the rear wheels
// are braked; otherwise every wheel is braked with brakeTorque while the
// first rear wheel turns faster than 50 rpm against its motor torque
// (torque x rpm < 0), and released else. Visual wheels follow their
// colliders' world poses.
//
// SetTargetMoveDirection (x steers, z drives; locked or not): the front
// wheels steer by x x maxAngle, and every wheel turning slower than maxRpm
// gets z x maxTorque (0 at or above it). EmergencyBrake switches the
// emergency brake on for good, with the front wheels thrown to +maxAngle or
// -maxAngle by the shared random source (1 gives +, 0 gives -).
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace LevelObjects {

class RearWheelDrive : public Engine::Behaviour {
public:
    static constexpr float kBrakeRpm = 50.0f;
    static constexpr float kSubstepSpeedThreshold = 15.0f;
    static constexpr int kSubsteps = 15;

    float maxAngle = 30.0f;
    float maxTorque = 300.0f;
    float brakeTorque = 300.0f;
    float maxRpm = 250.0f;
    Engine::Ref<Engine::GameObject> wheelShapeTemplate;
    std::vector<Engine::Ref<Engine::WheelCollider>> frontWheels;
    std::vector<Engine::Ref<Engine::WheelCollider>> rearWheels;

    void Start() override;
    void Update() override;

    bool CanDrive() const { return canDrive; }
    void SetCanDrive(bool value);
    void SetTargetMoveDirection(const glm::vec3& direction);
    void EmergencyBrake();

    bool IsEmergencyBreakEnabled() const { return isEmergencyBreakEnabled; }
    float EmergencyWheelAngle() const { return emergencyWheelAngle; }
    const std::vector<Engine::Ref<Engine::WheelCollider>>& Wheels() const { return wheels; }

    BOOST_DESCRIBE_CLASS(RearWheelDrive, (),
                         (maxAngle, maxTorque, brakeTorque, maxRpm, wheelShapeTemplate, frontWheels, rearWheels), (),
                         ())

private:
    void BrakeAll(float torque);

    std::vector<Engine::Ref<Engine::WheelCollider>> wheels;
    bool canDrive = false;
    bool isEmergencyBreakEnabled = false;
    float emergencyWheelAngle = 0.0f;
};

// EasySuspension: tunes the springs of the wheel colliders below it from
// the mass each carries, every frame: spring = sprung mass x
// naturalFrequency^2, damper = 2 x dampingRatio x sqrt(spring x sprung
// mass), the target position kept; the force is applied at the centre of
// mass's height minus the wheel's height in the body plus its radius minus
// forceShift; with a target position above 0 and setSuspensionDistance the
// travel is sprung mass x |gravity| / (target position x spring).
class EasySuspension : public Engine::Behaviour {
public:
    float naturalFrequency = 10.0f;
    float dampingRatio = 0.8f;
    float forceShift = 0.03f;
    bool setSuspensionDistance = true;

    void Update() override;
    // One wheel's tuning, as Update makes it.
    void Tune(Engine::WheelCollider& wheel) const;

    BOOST_DESCRIBE_CLASS(EasySuspension, (), (naturalFrequency, dampingRatio, forceShift, setSuspensionDistance), (),
                         ())

private:
    std::vector<Engine::WheelCollider*> found;
};

}  // namespace LevelObjects
