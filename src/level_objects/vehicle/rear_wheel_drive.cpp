/*
 * Drives a car through its wheel colliders and tunes their suspension. Start builds the joint
 * wheel list that the braking, torque and per-frame code walk, so it has to run before they have
 * any effect on the wheels. Steering and motor torque are written when a direction is set, while
 * Update decides the brakes and moves the visuals. The suspension behaviour is independent of the
 * driving one and recomputes its springs from the current load each frame.
 */
#include "level_objects/vehicle/rear_wheel_drive.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/util/random.hpp"

namespace LevelObjects {

void RearWheelDrive::Start() {
    wheels.clear();
    wheels.insert(wheels.end(), frontWheels.begin(), frontWheels.end());
    wheels.insert(wheels.end(), rearWheels.begin(), rearWheels.end());
    for (const Engine::Ref<Engine::WheelCollider>& entry : wheels) {
        Engine::WheelCollider* wheel = entry.Get();
        if (wheel == nullptr) continue;
        if (const Engine::GameObject* shape = wheelShapeTemplate.Get()) {
            Engine::GameObject* visual = Engine::Instantiate(shape, wheel->transform());
            // Update poses child 0 of the collider, so the visual has to be its first child to
            // follow the wheel.
            visual->transform()->SetLocalPosition(glm::vec3(0.0f));
        }
        // The car starts locked, so the wheels hold until SetCanDrive(true) releases them.
        wheel->brakeTorque = brakeTorque;
        wheel->ConfigureVehicleSubsteps(kSubstepSpeedThreshold, kSubsteps, kSubsteps);
    }
}

void RearWheelDrive::BrakeAll(float torque) {
    for (const Engine::Ref<Engine::WheelCollider>& entry : wheels)
        if (Engine::WheelCollider* wheel = entry.Get()) wheel->brakeTorque = torque;
}

void RearWheelDrive::SetCanDrive(bool value) {
    canDrive = value;
    BrakeAll(value ? 0.0f : brakeTorque);
}

void RearWheelDrive::SetTargetMoveDirection(const glm::vec3& direction) {
    for (const Engine::Ref<Engine::WheelCollider>& entry : frontWheels)
        if (Engine::WheelCollider* wheel = entry.Get()) wheel->steerAngle = direction.x * maxAngle;
    // The rpm limit is tested only in this call, and the torque then stays on the wheel, so the
    // limit holds only as often as a direction is set. With the defaults, z = 1 gives 300 at 249
    // rpm and 0 at 250.
    for (const Engine::Ref<Engine::WheelCollider>& entry : wheels)
        if (Engine::WheelCollider* wheel = entry.Get())
            wheel->motorTorque = wheel->rpm < maxRpm ? direction.z * maxTorque : 0.0f;
}

void RearWheelDrive::EmergencyBrake() {
    isEmergencyBreakEnabled = true;
    // The integer range excludes its upper bound, so the draw is 0 or 1. Calling this again may
    // swap the side.
    emergencyWheelAngle = Engine::Random::Range(0, 2) == 1 ? maxAngle : -maxAngle;
}

void RearWheelDrive::Update() {
    if (!canDrive) return;
    float brake = 0.0f;
    if (isEmergencyBreakEnabled) {
        for (const Engine::Ref<Engine::WheelCollider>& entry : frontWheels)
            if (Engine::WheelCollider* wheel = entry.Get()) wheel->steerAngle = emergencyWheelAngle;
        for (const Engine::Ref<Engine::WheelCollider>& entry : rearWheels)
            if (Engine::WheelCollider* wheel = entry.Get()) wheel->brakeTorque = brakeTorque;
    } else if (!rearWheels.empty()) {
        // The first rear wheel decides for the whole car. At 80 rpm with torque -300 the product
        // is negative and the brakes go on; at 40 rpm the same torque brakes nothing. A missing
        // wheel leaves brake at 0.
        if (const Engine::WheelCollider* first = rearWheels.front().Get())
            if (std::abs(first->rpm) > kBrakeRpm && first->motorTorque * first->rpm < 0.0f) brake = brakeTorque;
    }
    for (const Engine::Ref<Engine::WheelCollider>& entry : wheels) {
        Engine::WheelCollider* wheel = entry.Get();
        if (wheel == nullptr) continue;
        if (wheelShapeTemplate && wheel->transform()->childCount() > 0) {
            glm::vec3 position;
            glm::quat rotation;
            wheel->GetWorldPose(position, rotation);
            Engine::Transform* shape = wheel->transform()->GetChild(0);
            shape->SetPositionAndRotation(position, rotation);
            shape->SetLocalScale(glm::vec3(1.0f));
        }
        // In an emergency this write would undo the rear brakes set above, so it is skipped and
        // the front wheels keep their last brake torque.
        if (!isEmergencyBreakEnabled) wheel->brakeTorque = brake;
    }
}

void EasySuspension::Tune(Engine::WheelCollider& wheel) const {
    const float sprungMass = wheel.sprungMass();
    Engine::JointSpring spring = wheel.suspensionSpring;
    // A sprung mass of 400 at frequency 10 gives a spring of 40000, and damping ratio 0.8 then
    // gives a damper of 1.6 x sqrt(40000 x 400) = 6400.
    spring.spring = sprungMass * naturalFrequency * naturalFrequency;
    spring.damper = 2.0f * dampingRatio * std::sqrt(spring.spring * sprungMass);
    wheel.suspensionSpring = spring;
    if (Engine::Rigidbody* body = wheel.attachedRigidbody()) {
        // The centre of mass is in the body's local space, so the wheel is brought into it before
        // the heights are compared.
        const glm::vec3 wheelInBody = body->transform()->InverseTransformPoint(wheel.transform()->position());
        wheel.forceAppPointDistance = body->centerOfMass().y - wheelInBody.y + wheel.radius - forceShift;
    }
    // Both divisors must be above 0; a wheel carrying no mass has a zero spring and keeps its old
    // travel.
    if (spring.targetPosition > 0.0f && setSuspensionDistance && spring.spring > 0.0f)
        wheel.suspensionDistance =
            sprungMass * glm::length(Engine::Physics::gravity()) / (spring.targetPosition * spring.spring);
}

void EasySuspension::Update() {
    found.clear();
    gameObject()->GetComponentsInChildren(found);
    for (Engine::WheelCollider* wheel : found) Tune(*wheel);
}

}  // namespace LevelObjects
