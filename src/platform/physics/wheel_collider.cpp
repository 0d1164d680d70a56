/*
 * Answers a wheel's questions about its vehicle from the transform tree and the wheel's own
 * settings; the body is looked up afresh on each call, so nothing here goes stale when a wheel is
 * moved to another parent.
 */
#include "platform/physics/wheel_collider.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <vector>

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/util/format.hpp"

namespace Engine {

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int below, int above) {
    substepSpeedThreshold = speedThreshold;
    stepsBelowThreshold = below;
    stepsAboveThreshold = above;
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    // The search starts at the wheel's own object, so the nearest body upwards wins.
    for (Transform* t = transform(); t != nullptr; t = t->parent())
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>()) return body;
    return nullptr;
}

float WheelCollider::sprungMass() const {
    Rigidbody* body = attachedRigidbody();
    if (body == nullptr) return 0.0f;
    std::vector<WheelCollider*> wheels;
    body->gameObject()->GetComponentsInChildren(wheels, true);
    const float centre = body->centerOfMass().z;
    // A wheel at the centre of mass would take it all: distances have a floor.
    constexpr float kMinDistance = 1e-3f;
    auto share = [&](const WheelCollider* wheel) {
        const glm::vec3 local = body->transform()->InverseTransformPoint(wheel->transform()->position());
        // Wheels 1 and 3 from the centre weigh 1 and 1/3; of a mass of 800 they carry 600 and 200.
        return 1.0f / std::max(std::abs(local.z - centre), kMinDistance);
    };
    float total = 0.0f;
    for (const WheelCollider* wheel : wheels) total += share(wheel);
    return total > 0.0f ? body->mass * share(this) / total : 0.0f;
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    const Transform* t = transform();
    // A travel of 0.3 with a target of 0.5 lowers the wheel by 0.15; a target of 1 leaves it at
    // the collider.
    const float drop = suspensionDistance * (1.0f - suspensionSpring.targetPosition);
    position = t->position() - t->up() * drop;
    rotation = t->rotation() * glm::angleAxis(glm::radians(steerAngle), glm::vec3(0.0f, 1.0f, 0.0f));
}

std::string WheelCollider::CheckContent() const {
    // Written as a negated comparison so that NaN is refused too.
    if (!(radius > 0.0f)) return Format("a wheel's radius must be above 0 (is {0})", radius);
    if (!(suspensionDistance > 0.0f))
        return Format("a wheel's suspension distance must be above 0 (is {0})", suspensionDistance);
    return {};
}

}  // namespace Engine
